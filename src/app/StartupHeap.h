#pragma once

#include <cstddef>
#include <optional>

#include "runtime/frontend/PagePrefault.h"

namespace velmora {

// Heap memory for the first picture, mapped in ahead on a thread of its own.
// That picture decodes its images and makes its textures: megabytes of fresh
// blocks, each page a fault on its first touch, which on a virtual machine
// costs some two microseconds. Meanwhile the heap keeps blocks of any size,
// and a reserve of free heap memory is mapped in while the scene's first
// update and the fonts are made. Released, the heap returns large blocks
// again and gives back the pages the first picture did not keep.
//
// Made once the window is open: a second thread while the display opens
// would slow its opening down.
class StartupHeap {
public:
    explicit StartupHeap(size_t reserve);
    StartupHeap(const StartupHeap&) = delete;
    StartupHeap& operator=(const StartupHeap&) = delete;
    ~StartupHeap();

    // Returns once the reserve is mapped in (or could not be).
    void WaitMappedIn();
    // Once is enough; later calls do nothing.
    void Release();

private:
    std::optional<rt::PagePrefault> m_prefault;
    bool m_released = false;
};

}  // namespace velmora

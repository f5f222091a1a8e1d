#pragma once

#include <cstddef>
#include <thread>

namespace rt {

// Maps in the pages of a fresh buffer on a thread of its own, without
// touching what they hold, while the caller goes on with other work. A
// window's pixels are several megabytes the first picture would otherwise
// fault in page by page, each fault a trip into the kernel.
//
// Does nothing where the kernel cannot map pages in ahead (Linux before
// 5.14, other systems) or there is a single core to do it on; the pages
// are then faulted in when first drawn, as without it.
class PagePrefault {
public:
    PagePrefault(void* start, size_t length);
    PagePrefault(const PagePrefault&) = delete;
    PagePrefault& operator=(const PagePrefault&) = delete;
    ~PagePrefault();

    // Returns once the pages are mapped in, or the kernel declined.
    void Wait();

private:
    std::thread m_thread;
};

}  // namespace rt

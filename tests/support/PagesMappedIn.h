#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <thread>

namespace testing_support {

// Whether pages can be mapped in ahead here, as rt::PagePrefault does it:
// there are two cores, and the kernel maps a page in when asked (an
// emulator may take the request and do nothing). Tried on a page of its own.
inline bool KernelMapsPagesIn() {
#ifdef MADV_POPULATE_WRITE
    if (std::thread::hardware_concurrency() < 2)
        return false;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* at = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED)
        return false;
    unsigned char resident = 0;
    const bool mapsIn = madvise(at, page, MADV_POPULATE_WRITE) == 0 &&
                        mincore(at, page, &resident) == 0 && (resident & 1) != 0;
    munmap(at, page);
    return mapsIn;
#else
    return false;
#endif
}

}  // namespace testing_support

#include "runtime/frontend/PagePrefault.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

namespace rt {

namespace {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
// Each call holds the address space's lock for reading: while one long
// call runs, a mapping made on another thread would wait for all of it.
constexpr uintptr_t kChunk = 64 * 1024;

void MapIn(uintptr_t from, uintptr_t to) {
    // A new thread mostly starts on its parent's core, and would hold the
    // parent up until one moved; the parent goes on first.
    sched_yield();
    for (uintptr_t at = from; at < to; at += kChunk)
        if (madvise(reinterpret_cast<void*>(at), std::min(kChunk, to - at), MADV_POPULATE_WRITE) !=
            0)
            return;
}
#endif
}  // namespace

PagePrefault::PagePrefault([[maybe_unused]] void* start, [[maybe_unused]] size_t length) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (!start || length == 0 || std::thread::hardware_concurrency() < 2)
        return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(start);
    const uintptr_t from = first / page * page;
    const uintptr_t to = (first + length + page - 1) / page * page;
    try {
        m_thread = std::thread(MapIn, from, to);
    } catch (const std::system_error&) {
        // No thread to spare: the drawing faults the pages in.
    }
#endif
}

PagePrefault::~PagePrefault() {
    Wait();
}

void PagePrefault::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace rt

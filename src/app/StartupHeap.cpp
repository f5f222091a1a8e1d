#include "app/StartupHeap.h"

#include <cstdlib>
#include <utility>

#include "app/HeapPolicy.h"

namespace velmora {

StartupHeap::StartupHeap(size_t reserve) {
    HeapPolicy::KeepLargeBlocks();
    void* block = std::malloc(reserve);
    if (!block)
        return;
    // Mapping pages in leaves what they hold, so that blocks cut from them
    // meanwhile are safe; the heap keeps its top until Release.
    m_prefault.emplace(block, reserve);
    // Freed, the block is free heap memory that the next blocks are cut
    // from.
    std::free(block);
}

StartupHeap::~StartupHeap() {
    Release();
}

void StartupHeap::WaitMappedIn() {
    if (m_prefault)
        m_prefault->Wait();
}

void StartupHeap::Release() {
    if (std::exchange(m_released, true))
        return;
    m_prefault.reset();
    HeapPolicy::ReturnLargeBlocks();
    HeapPolicy::GiveBackFreePages();
}

}  // namespace velmora

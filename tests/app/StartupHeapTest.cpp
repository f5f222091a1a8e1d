#include "app/StartupHeap.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/HeapPolicy.h"
#include "support/PagesMappedIn.h"

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
constexpr size_t kReserve = 1024 * 1024;
constexpr size_t kLarge = 512 * 1024;      // above the threshold for a block of its own
constexpr size_t kHuge = 4 * 1024 * 1024;  // larger than any free block the heap holds

uintptr_t PageOf(const void* at) {
    return reinterpret_cast<uintptr_t>(at) / kPage * kPage;
}

// How many of the pages from `at` on are resident; -1 where any is unmapped.
long ResidentPages(uintptr_t at, size_t pages) {
    std::vector<unsigned char> flags(pages);
    if (mincore(reinterpret_cast<void*>(at), pages * kPage, flags.data()) != 0)
        return errno == ENOMEM ? -1 : -2;
    long resident = 0;
    for (unsigned char f : flags)
        resident += f & 1;
    return resident;
}

// The heap is glibc's own (not a sanitizer's), and pages can be mapped in.
bool CanTest() {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return testing_support::KernelMapsPagesIn();
#endif
}

class StartupHeapTest : public testing::Test {
protected:
    void SetUp() override {
        if (!CanTest())
            GTEST_SKIP() << "no glibc heap, or this system does not map pages in ahead";
        velmora::HeapPolicy::ReturnLargeBlocks();
    }
};

// Whether a block of `size` bytes is a mapping of its own: one that is gone
// once the block is freed.
bool FreedToTheSystem(size_t size) {
    void* block = std::malloc(size);
    if (!block)
        return false;
    const uintptr_t inside = PageOf(block) + kPage;
    std::free(block);
    return ResidentPages(inside, 1) == -1;
}

TEST_F(StartupHeapTest, LargeBlocksComeMappedInWhileHeldAndGoBackOnceReleased) {
    const size_t pages = kLarge / kPage - 2;  // the whole pages inside a block
    void* before = std::malloc(kLarge);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(ResidentPages(PageOf(before) + kPage, pages), 0);
    std::free(before);
    EXPECT_TRUE(FreedToTheSystem(kHuge));

    velmora::StartupHeap heap(kReserve);
    heap.WaitMappedIn();
    void* held = std::malloc(kLarge);
    ASSERT_NE(held, nullptr);
    const uintptr_t heldPages = PageOf(held) + kPage;
    EXPECT_EQ(ResidentPages(heldPages, pages), static_cast<long>(pages));
    // Freed, it stays in the heap, mapped in for the next block; so does
    // a block larger than the reserve.
    std::free(held);
    EXPECT_EQ(ResidentPages(heldPages, pages), static_cast<long>(pages));
    EXPECT_FALSE(FreedToTheSystem(kHuge));

    heap.Release();
    EXPECT_LE(ResidentPages(heldPages, pages), 0);
    EXPECT_TRUE(FreedToTheSystem(kHuge));
}

TEST_F(StartupHeapTest, ReleasingTwiceOrBeforeTheReserveIsMappedInIsSafe) {
    velmora::StartupHeap heap(kReserve);
    heap.Release();
    heap.Release();
    EXPECT_TRUE(FreedToTheSystem(kHuge));
}

}  // namespace

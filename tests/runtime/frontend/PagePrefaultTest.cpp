/*
 * Checks that prefaulting a range maps in its pages, partly covered ones included, without
 * changing their bytes or reaching pages outside it. Each test gets a fresh anonymous mapping, and
 * mincore tells which pages are resident.
 */
#include "runtime/frontend/PagePrefault.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "support/PagesMappedIn.h"

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

// Fresh anonymous pages, none of them resident until touched.
class FreshPages : public testing::Test {
protected:
    static constexpr size_t kPages = 64;

    void SetUp() override {
        void* at = mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // A failure here skips the test body but still runs TearDown, which is why that checks
        // m_base for null.
        ASSERT_NE(at, MAP_FAILED);
        m_base = static_cast<unsigned char*>(at);
    }
    void TearDown() override {
        if (m_base)
            munmap(m_base, kPages * kPage);
    }

    std::vector<bool> Resident() const {
        std::vector<unsigned char> flags(kPages);
        EXPECT_EQ(mincore(m_base, kPages * kPage, flags.data()), 0);
        std::vector<bool> resident;
        // mincore gives one byte a page, and only its lowest bit tells whether the page is
        // resident.
        for (unsigned char f : flags)
            resident.push_back((f & 1) != 0);
        return resident;
    }

    unsigned char* m_base = nullptr;
};

TEST_F(FreshPages, MapsInEveryPageTheRangeTouchesAndLeavesWhatTheyHold) {
    if (!testing_support::KernelMapsPagesIn())
        GTEST_SKIP() << "this system does not map pages in ahead";
    // Two pages inside the range get known bytes beforehand, one filled whole and one only in
    // part, to show that mapping in does not clear them.
    std::memset(m_base + 3 * kPage, 0x5A, kPage);
    std::memset(m_base + 40 * kPage + 7, 0xC3, 100);

    // From the middle of page 1 to the middle of page 60: pages 1 to 60.
    rt::PagePrefault prefault(m_base + kPage + kPage / 2, 59 * kPage);
    prefault.Wait();

    // Taken before the bytes are compared, because reading a page would itself make it resident.
    const std::vector<bool> resident = Resident();
    EXPECT_FALSE(resident[0]);
    for (size_t page = 1; page <= 60; ++page)
        EXPECT_TRUE(resident[page]) << "page " << page;
    for (size_t page = 61; page < kPages - 1; ++page)
        EXPECT_FALSE(resident[page]) << "page " << page;

    // Goes through pages 0 to 60; whatever the two patterns do not cover must still read as zero.
    for (size_t i = 0; i < 61 * kPage; ++i) {
        const bool pattern3 = i >= 3 * kPage && i < 4 * kPage;
        const bool pattern40 = i >= 40 * kPage + 7 && i < 40 * kPage + 107;
        const unsigned char expected = pattern3 ? 0x5A : pattern40 ? 0xC3 : 0;
        ASSERT_EQ(m_base[i], expected) << "byte " << i;
    }
}

}  // namespace

/*
 * Checks that a mapped file's pages can be dropped from memory and then read back unchanged.
 */
#include "runtime/frontend/MappedFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/MappedResidency.h"
#include "support/TempDir.h"

namespace {

TEST(MappedFileTest, ReleasedPagesLeaveTheProcessAndReadTheSameAgain) {
    testing_support::TempDir dir;
    const std::string path = dir.File("data.bin");
    std::string bytes;
    // The shifted part makes pages of 4096 bytes differ from one another, and the 17 extra bytes
    // leave the last one partly filled.
    for (int i = 0; i < 5 * 4096 + 17; ++i)
        bytes.push_back(static_cast<char>((i * 31) ^ (i >> 8)));
    std::ofstream(path, std::ios::binary) << bytes;

    rt::MappedFile file(path);
    ASSERT_EQ(file.Size(), bytes.size());
    auto contents = [&] {
        return std::string(reinterpret_cast<const char*>(file.Data()), file.Size());
    };
    ASSERT_EQ(contents(), bytes);
    EXPECT_GT(testing_support::ResidentKbOfMappings(path), 0);

    file.Release();
    EXPECT_EQ(testing_support::ResidentKbOfMappings(path), 0);
    // Must follow the zero check, since reading brings the pages back in.
    EXPECT_EQ(contents(), bytes);
}

}  // namespace

/*
 * Writes and reads PNG files in a temporary directory, covering an exact round trip, a refused
 * write that leaves the existing file alone, and a failed read that gives its reason.
 */
#include "runtime/frontend/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace {

TEST(PngFile, WritesAndReadsBackEveryPixel) {
    testing_support::TempDir dir;
    rt::RgbaImage image{3, 2, {}};
    // Red runs from 0 to 200 in steps of 40, so it fits a byte and differs in each pixel, and a
    // swapped row or column would show.
    for (int i = 0; i < 6; ++i)
        image.pixels.insert(image.pixels.end(), {uint8_t(i * 40), 7, 200, 255});
    std::string error;
    ASSERT_TRUE(rt::PngFile::Write(dir.File("a.png"), image, &error)) << error;
    auto back = rt::PngFile::Read(dir.File("a.png"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(PngFile, AFailedWriteKeepsTheOldFile) {
    testing_support::TempDir dir;
    std::string path = dir.File("a.png");
    std::ofstream(path) << "old";
    std::string error;
    // A 2 by 2 image needs 16 bytes and this one has 3, so the write must fail before it touches
    // the old file.
    EXPECT_FALSE(rt::PngFile::Write(path, rt::RgbaImage{2, 2, {1, 2, 3}}, &error));
    EXPECT_NE(error.find("no pixels"), std::string::npos);
    std::ifstream in(path);
    // The extra parentheses keep this from being read as a function declaration.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "old");
}

TEST(PngFile, ReadingSomethingElseFailsWithTheReason) {
    testing_support::TempDir dir;
    std::ofstream(dir.File("x.png")) << "not a picture";
    std::string error;
    EXPECT_FALSE(rt::PngFile::Read(dir.File("x.png"), &error));
    EXPECT_NE(error.find("x.png"), std::string::npos);
}

}  // namespace

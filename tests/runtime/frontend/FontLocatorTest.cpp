/*
 * Checks how the locator turns four lists of candidate paths (regular, bold, CJK regular and CJK
 * bold) into one file each. The lists point into a temporary folder, so the result does not depend
 * on the fonts installed.
 */
#include "runtime/frontend/FontLocator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

class FontLocatorTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) {
        // The content is no real font: being there is enough for the locator to choose a file.
        std::string path = (dir.Path() / name).string();
        std::ofstream(path) << "font";
        return path;
    }
    std::string Missing(const std::string& name) { return (dir.Path() / name).string(); }
    testing_support::TempDir dir;
};

TEST_F(FontLocatorTest, TakesTheFirstExistingFileOfEachList) {
    std::string regular = File("second.ttf");
    std::string cjk = File("cjk.ttc");
    std::string error, warning;
    auto files = rt::FontLocator::Locate(
        {{Missing("first.ttf"), regular}, {Missing("bold.ttf")}, {cjk}, {}}, &error, &warning);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->regular, regular);
    // No bold candidate exists, so the regular file stands in; the empty CJK bold list falls back
    // to the CJK regular file in the same way, without a warning.
    EXPECT_EQ(files->bold, regular);
    EXPECT_EQ(files->cjkRegular, cjk);
    EXPECT_EQ(files->cjkBold, cjk);
    EXPECT_TRUE(warning.empty());
}

TEST_F(FontLocatorTest, WithoutATextFontItFailsNamingTheFilesAndThePackage) {
    std::string error;
    auto files = rt::FontLocator::Locate({{Missing("a.ttf")}, {}, {}, {}}, &error, nullptr);
    EXPECT_FALSE(files);
    EXPECT_NE(error.find(Missing("a.ttf")), std::string::npos);
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos);
}

TEST_F(FontLocatorTest, WithoutTheCjkFontItWarnsAndGoesOn) {
    std::string error, warning;
    auto files =
        rt::FontLocator::Locate({{File("a.ttf")}, {}, {Missing("cjk.ttc")}, {}}, &error, &warning);
    ASSERT_TRUE(files);
    EXPECT_TRUE(files->cjkRegular.empty());
    EXPECT_NE(warning.find("fonts-noto-cjk"), std::string::npos);
}

}  // namespace

#include "runtime/platform/Screen.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace testing_support;

rt::RgbaImage Picture(uint8_t red) {
    rt::RgbaImage image{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        image.pixels.insert(image.pixels.end(), {red, uint8_t(i * 40), 7, 255});
    return image;
}

std::vector<uint8_t> ReadPng(const std::filesystem::path& path, int* width, int* height) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.string().c_str(), width, height, &channels, 4);
    if (!pixels)
        return {};
    std::vector<uint8_t> copy(pixels, pixels + static_cast<size_t>(*width) * *height * 4);
    stbi_image_free(pixels);
    return copy;
}

TEST(Screen, CaptureWritesThePictureIntoTheDataFolderAndReplacesIt) {
    TestWorld world;
    uint8_t red = 200;
    rt::Screen::SetCaptureHook([&] { return std::optional<rt::RgbaImage>(Picture(red)); });
    ASSERT_TRUE(rt::Screen::CaptureScreenshot("fbShareImage.png"));
    red = 10;
    ASSERT_TRUE(rt::Screen::CaptureScreenshot("fbShareImage.png"));

    int width = 0, height = 0;
    auto pixels = ReadPng(world.DataDir() / "fbShareImage.png", &width, &height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(pixels, Picture(10).pixels);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.DataDir()), {}), 1);
}

TEST(Screen, CaptureRefusesNamesThatAreNotPlainFileNames) {
    TestWorld world;
    int calls = 0;
    rt::Screen::SetCaptureHook([&] {
        ++calls;
        return std::optional<rt::RgbaImage>(Picture(1));
    });
    for (const char* name :
         {"", ".", "..", "../escape.png", "sub/shot.png", "/tmp/shot.png", "a\\b.png"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(rt::Screen::CaptureScreenshot(name));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(std::filesystem::is_empty(world.DataDir()));
}

TEST(Screen, CaptureWithoutAPictureLogsAndWritesNothing) {
    TestWorld world;
    std::vector<rt::Screen::CaptureHook> hooks{
        nullptr,
        [] { return std::optional<rt::RgbaImage>(); },
        [] {
            return std::optional<rt::RgbaImage>(rt::RgbaImage{4, 4, {1, 2, 3}});
        },
    };
    for (auto& hook : hooks) {
        rt::Screen::SetCaptureHook(hook);
        LogCapture log;
        EXPECT_FALSE(rt::Screen::CaptureScreenshot("shot.png"));
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(world.DataDir()));
}

TEST(Screen, SizeAndSleepTimeoutRefuseInvalidValues) {
    EXPECT_EQ(rt::Screen::Width(), rt::Screen::kReferenceWidth);
    EXPECT_EQ(rt::Screen::Height(), rt::Screen::kReferenceHeight);
    EXPECT_FALSE(rt::Screen::KeepAwake());

    LogCapture log;
    rt::Screen::SetSize(540, 960);
    rt::Screen::SetSize(0, 100);
    EXPECT_EQ(rt::Screen::Width(), 540);
    EXPECT_EQ(rt::Screen::Height(), 960);

    rt::Screen::SetSleepTimeout(rt::SleepTimeout::NeverSleep);
    EXPECT_TRUE(rt::Screen::KeepAwake());
    rt::Screen::SetSleepTimeout(-7);
    EXPECT_EQ(rt::Screen::SleepTimeout(), rt::SleepTimeout::NeverSleep);
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace

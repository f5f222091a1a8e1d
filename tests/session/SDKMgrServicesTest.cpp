#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/core/Application.h"
#include "runtime/platform/Screen.h"
#include "session/SessionFixture.h"
#include "sim/HostActivity.h"

namespace velmora {
namespace {

rt::RgbaImage Solid(uint8_t red) {
    rt::RgbaImage image{4, 4, {}};
    for (int i = 0; i < 16; ++i)
        image.pixels.insert(image.pixels.end(), {red, 0, 0, 255});
    return image;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The image paths the manager handed to the bridge's share.
std::vector<std::string> Shared(const testing_support::PhoneSession& session) {
    std::vector<std::string> paths;
    for (const auto& line : session.TraceLines()) {
        auto event = nlohmann::json::parse(line);
        if (event["kind"] == "session" && event["op"] == "ShareWithFb")
            paths.push_back(event["imgPath"]);
    }
    return paths;
}

class SDKMgrServicesTest : public SessionTest {
protected:
    void SetUp() override {
        rt::Screen::SetCaptureHook([this] { return std::optional<rt::RgbaImage>(Solid(red)); });
    }
    void TearDown() override { rt::Screen::SetCaptureHook(nullptr); }

    std::filesystem::path SharePath() const {
        return session.test.DataDir() / SDKMgr::kShareImageName;
    }

    uint8_t red = 200;
};

TEST_F(SDKMgrServicesTest, SharePicCapturesTheScreenAndHandsItsPathOverHalfASecondLater) {
    SDKMgr& manager = Build();
    session.Frames(1);
    manager.SharePicWithFb({});
    const std::string first = FileText(SharePath());
    EXPECT_FALSE(first.empty());
    session.Advance(0.45);
    EXPECT_TRUE(Shared(session).empty());
    session.Advance(0.1);
    EXPECT_EQ(Shared(session), std::vector<std::string>{SharePath().string()});

    red = 20;
    manager.SharePicWithFb({});
    EXPECT_NE(FileText(SharePath()), first);
    session.Advance(0.6);
    EXPECT_EQ(Shared(session).size(), 2u);
}

TEST_F(SDKMgrServicesTest, ExitEndsTheAppOnThePhoneUnlessTheSdkIsOff) {
    Build();
    rt::Application::ResetQuit();
    SDKMgr::noSdk = true;
    SDKMgr::ShowExitDialog();
    EXPECT_FALSE(rt::Application::QuitRequested());
    SDKMgr::noSdk = false;
    SDKMgr::ShowExitDialog();
    EXPECT_TRUE(rt::Application::QuitRequested());
    rt::Application::ResetQuit();
}

TEST_F(SDKMgrServicesTest, TheNotchHeightIsZeroAndAsksNoHost) {
    Build();
    EXPECT_EQ(SDKMgr::GetNotchHeight(), 0);
    EXPECT_TRUE(session.HostCalls(sim::HostActivity::ClassName, "getNotchHeight").empty());
}

class DesktopHostServicesTest : public DesktopSessionTest {};

TEST_F(DesktopHostServicesTest, SharePicAndExitDoNothing) {
    rt::Screen::SetCaptureHook([] { return std::optional<rt::RgbaImage>(Solid(1)); });
    SDKMgr& manager = Build();
    rt::Application::ResetQuit();
    int answers = 0;
    manager.SharePicWithFb(
        SDKBridge::SDKResultDelegate(rt::Handler<bool>([&](bool) { ++answers; })));
    SDKMgr::ShowExitDialog();
    SDKMgr::ShareUrlWithFb("https://example.org", SDKBridge::SDKResultDelegate(
                                                      rt::Handler<bool>([&](bool) { ++answers; })));
    session.Advance(1.0);
    EXPECT_FALSE(std::filesystem::exists(session.test.DataDir() / SDKMgr::kShareImageName));
    EXPECT_TRUE(Shared(session).empty());
    EXPECT_FALSE(rt::Application::QuitRequested());
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(SDKMgr::GetNotchHeight(), 0);
    rt::Screen::SetCaptureHook(nullptr);
}

}  // namespace
}  // namespace velmora

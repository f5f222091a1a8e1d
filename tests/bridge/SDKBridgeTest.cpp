/*
 * Tests the class the game talks to: a component that receives the host's messages, and static
 * methods that stand in front of the Android side. Some requests are passed on, among them Login,
 * the ad handlers and CloseGame; many others return a fixed answer or do nothing. To tell these
 * apart, the tests look at the call log and at the Android side's static slots. Host messages are
 * sent by object name and handled when a frame runs.
 */
#include "bridge/SDKBridge.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/MessageQueue.h"
#include "sim/HostActivity.h"
#include "sim/HostSdk.h"
#include "sim/Toast.h"
#include "sim/UiThread.h"

namespace {

using bridge_test::LoginAnswer;
using velmora::AndroidSDKBridge;
using velmora::PlatformDef;
using velmora::SDKBridge;

struct Facade : bridge_test::BridgeWorld {};

TEST_F(Facade, TheComponentRenamesItsObjectAndTakesAllNineHostMessages) {
    rt::GameObject& object = rt::GameObject::Create("Bridge");
    object.AddComponent<SDKBridge>();
    // The new name is checked without running a frame, so the rename happens while the component
    // is added.
    EXPECT_EQ(object.Name(), "sdkBridge");
    testing_support::LogCapture log;
    for (const char* method :
         {"SdkInitCallBack", "LoginCallBack", "LogoutCallBack", "ShareCallBack", "AdCallBack",
          "OnExitCallBack", "SdkLife", "OnCutoutChange", "CaptureScreenShots"})
        rt::SendMessage("sdkBridge", method, "[1]");
    world.Frames(1);
    // A message whose method nobody registered would leave this line in the log when the frame
    // delivers it.
    EXPECT_FALSE(log.Contains("has no receiver"));
}

TEST_F(Facade, TheHostsGuestLoginMessageIsWhatLoginAnswersWith) {
    rt::GameObject::Create("Bridge").AddComponent<SDKBridge>();
    std::vector<LoginAnswer> answers;
    std::vector<bool> exits;
    AndroidSDKBridge::exitResultDelegate = ResultRecorder(exits);
    int ready = 0;
    AndroidSDKBridge::onSdkReadyDelegate = SDKBridge::SDKLifeDelegate([&] { ++ready; });
    rt::SendMessage("sdkBridge", "LoginCallBack",
                    R"({"statusCode":"0","userId":"g1","token":"tk"})");
    rt::SendMessage("sdkBridge", "OnExitCallBack", "0");
    rt::SendMessage("sdkBridge", "SdkLife", "onSdkReady");
    // The messages are only queued until this frame; a Login before it would find no identity to
    // answer with.
    world.Frames(1);
    SDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, "g1", "tk", std::nullopt}}));
    // Exit and SdkLife messages are accepted but not passed on, so the filled slots stay silent.
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(ready, 0);
}

TEST_F(Facade, FixedAnswersHoldWhateverTheDeviceSays) {
    AndroidSDKBridge::InitBridge({});
    // Each device answer set here differs from the fixed one: 88 against 0, 3 against -1, and both
    // connection flags reversed. A value taken from the phone would show.
    phone->Activity().answers.notchHeight = 88;
    phone->Activity().answers.flavors = 3;
    phone->Activity().answers.mobileConnected = true;
    phone->Activity().answers.networkConnected = false;
    EXPECT_EQ(SDKBridge::GetFlavors(), -1);
    EXPECT_EQ(SDKBridge::GetSdkEnvironment(), "");
    EXPECT_FALSE(SDKBridge::IsMobileContected());
    EXPECT_TRUE(SDKBridge::IsNetworkContected());
    EXPECT_TRUE(SDKBridge::IsAppInstalled("com.example.absent"));
    EXPECT_EQ(SDKBridge::GetBasicInfoJson(), "");
    EXPECT_EQ(SDKBridge::GetNotchHeight(), 0);
    EXPECT_EQ(SDKBridge::GetBasicInfo(), std::nullopt);
    for (const char* key : {"ads.sdkKey", "anything", ""})
        EXPECT_EQ(SDKBridge::GetConfig(key, "dflt"), "dflt");
    EXPECT_TRUE(ActivityMethods().empty());
}

TEST_F(Facade, IgnoredRequestsReachNothingAndAnswerNothing) {
    // The bridge gets a live activity first, so a request that slipped through would appear in the
    // log.
    AndroidSDKBridge::InitBridge({});
    std::vector<bool> answers;
    int offerwall = 0, cutouts = 0;
    velmora::GameRoleInfo role;
    SDKBridge::OnGameReady();
    SDKBridge::Logout(ResultRecorder(answers));
    SDKBridge::ShareWithFb("https://x", "/img.png", ResultRecorder(answers));
    SDKBridge::RateUs();
    SDKBridge::OnCreateRoleSuc(role);
    SDKBridge::OnCreateRoleFail("1", "m");
    SDKBridge::OnLoginServerSuc(role);
    SDKBridge::OnLoginServerFail("1", "m");
    SDKBridge::UpdateRoleInfo(role);
    SDKBridge::SetUserProperty({{"a", "b"}});
    SDKBridge::SensorsTrack("e", {{"a", "b"}});
    SDKBridge::ShowExitDialog(ResultRecorder(answers));
    SDKBridge::VantuLog("line");
    SDKBridge::ShowOfferwall(
        "wall", SDKBridge::SDKOfferwallAdCallbackDelegate(
                    [&](const auto&, int32_t, int32_t, int32_t, bool) { ++offerwall; }));
    SDKBridge::Mailto("a@b", "s", "c");
    SDKBridge::ShowWebDialog("https://x", "err");
    SDKBridge::ShowTermsOfService();
    SDKBridge::CancelVibrate();
    SDKBridge::SetOnCutoutChangeDelegate(
        SDKBridge::OnCutoutChangeDelegate([&](const auto&) { ++cutouts; }));
    SDKBridge::NotifyAppPause(true);
    SDKBridge::OpenMarketDetailPage();
    SDKBridge::TrackEvent("reward_energy", "abc123");
    SDKBridge::ShowPrivacyPolicy();
    SDKBridge::Vibrate({100, 200}, {255, 0}, -1);
    // Gives a delayed answer time to arrive before the lists are checked for emptiness.
    world.Advance(1.0);
    EXPECT_TRUE(ActivityMethods().empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(offerwall + cutouts, 0);
    // The handlers are not even stored, so a later host answer could not reach them.
    EXPECT_TRUE(AndroidSDKBridge::fbShareResultDelegate.Empty());
    EXPECT_TRUE(AndroidSDKBridge::onCutoutChangeDelegate.Empty());
    EXPECT_FALSE(rt::Application::QuitRequested());
}

TEST_F(Facade, ForwardedRequestsReachTheAndroidSide) {
    int interstitial = 0, reward = 0;
    SDKBridge::InitAdEventHandlers(
        SDKBridge::SDKInterstitalDelegate([&](int32_t c) { interstitial += c; }),
        SDKBridge::SDKRewardDelegate([&](int32_t c) { reward += c; }));
    // Invoking the slots directly shows which handler each one holds; the different values 1 and 2
    // would betray a swap.
    AndroidSDKBridge::adInterstitalDelegate.Invoke(1);
    AndroidSDKBridge::adRewardDelegate.Invoke(2);
    EXPECT_EQ(interstitial, 1);
    EXPECT_EQ(reward, 2);
    SDKBridge::CloseGame();
    EXPECT_TRUE(rt::Application::QuitRequested());
}

TEST_F(Facade, TheToastReachesTheDeviceThroughTheUiThread) {
    SDKBridge::ShowToast("Video unavailable. Please try again later.");
    // The toast is built on another thread, so the log is complete only once that thread is idle.
    phone->Ui().WaitIdle();
    auto calls = sim::CallLog::Instance().Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(
        calls[0],
        (sim::HostCall{bridge_test::kActivity, "runOnUiThread", {"java.lang.Runnable"}, "main"}));
    // The last field is the thread: the request leaves main, while makeText and show run on ui.
    EXPECT_EQ(
        calls[1],
        (sim::HostCall{"android.widget.Toast",
                       "makeText",
                       {bridge_test::kActivity, "Video unavailable. Please try again later.", "1"},
                       "ui"}));
    EXPECT_EQ(calls[2], (sim::HostCall{"android.widget.Toast", "show", {}, "ui"}));
    world.Frames(1);
    ASSERT_TRUE(phone->Toasts().Current());
    EXPECT_EQ(phone->Toasts().Current()->text, "Video unavailable. Please try again later.");
    // The two steps bracket the end of the toast, between 3.4 and 3.6 seconds after it was seen.
    world.Advance(3.4);
    EXPECT_TRUE(phone->Toasts().Current());
    world.Advance(0.2);
    EXPECT_FALSE(phone->Toasts().Current());
}

TEST(FacadeWithoutHost, AToastWithNoDeviceIsLoggedNotRaised) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    SDKBridge::ShowToast("hi");
    EXPECT_TRUE(log.Contains("ShowToast"));
}

struct Waiter : rt::Component {};

TEST_F(Facade, DelayedInvokeRunsOnceAfterTheDelay) {
    Waiter& waiter = rt::GameObject::Create("Waiter").AddComponent<Waiter>();
    int runs = 0;
    SDKBridge::StartDelayedInvoke(
        waiter, [&] { ++runs; }, 0.5f);
    // 0.45 lies just short of the 0.5 delay and the next step reaches 0.55; the further 2.0
    // seconds show that the action does not repeat.
    world.Advance(0.45);
    EXPECT_EQ(runs, 0);
    world.Advance(0.1);
    EXPECT_EQ(runs, 1);
    world.Advance(2.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(Facade, DelayedInvokeEndsWithItsComponent) {
    rt::GameObject& object = rt::GameObject::Create("Waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
    int runs = 0;
    SDKBridge::StartDelayedInvoke(
        waiter, [&] { ++runs; }, 0.5f);
    // Destroyed before the 0.5 seconds are up: the pending action belongs to the component and
    // goes with it.
    rt::Destroy(object);
    world.Advance(1.0);
    EXPECT_EQ(runs, 0);
}

}  // namespace

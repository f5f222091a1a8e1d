/*
 * Checks that the device services of AndroidSDKBridge call the right host activity method with the
 * right arguments, and that host answers find their way back to the callers. SetUp initializes the
 * bridge; requests are then static calls, and sim::CallLog is read to see what reached the host.
 * Answers and cutout reports are fed in by calling the bridge's callback functions directly. The
 * log switch, the last cutouts and the capture hook are static state shared with the bridge or the
 * screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "BridgeFixture.h"
#include "runtime/core/Application.h"
#include "runtime/platform/Screen.h"
#include "sim/HostActivity.h"

namespace {

using velmora::AndroidSDKBridge;
using velmora::SDKBridge;

struct DeviceServices : bridge_test::BridgeWorld {
    void SetUp() override { AndroidSDKBridge::InitBridge({}); }
    // Keeps only calls aimed at the activity, in the order they were made; calls to other
    // simulated targets are left out.
    static std::vector<sim::HostCall> ActivityCalls() {
        std::vector<sim::HostCall> calls;
        for (const sim::HostCall& call : sim::CallLog::Instance().Calls())
            if (call.target == bridge_test::kActivity)
                calls.push_back(call);
        return calls;
    }
};

// The host methods, with their arguments in the contract's order.
TEST_F(DeviceServices, EachRequestCallsItsHostMethodWithTheArgumentsInOrder) {
    // The experience value does not fit in 32 bits, so a narrower field would change it. The
    // expected JSON comes from the same ToJson, so the cases below check that the record is handed
    // on unaltered; the next test checks its keys.
    velmora::GameRoleInfo role;
    role.serverId = "s1";
    role.roleLevel = 3;
    role.roleExp = 5000000000;
    std::string roleJson = role.ToJson().dump();
    std::vector<bool> answers;
    struct Case {
        const char* what;
        std::function<void()> request;
        std::string method;
        std::vector<std::string> args;
    } cases[] = {
        {"share",
         [&] {
             // A missing URL becomes a JSON null, whereas an empty image path in the next case
             // stays an empty string: the host can tell the two apart.
             AndroidSDKBridge::ShareWithFb(std::nullopt, "/data/fb.png", ResultRecorder(answers));
         },
         "share",
         {R"({"sharePlatform":"FB","shareUrl":null,"imgPath":"/data/fb.png"})"}},
        {"share url",
         [&] { AndroidSDKBridge::ShareWithFb("https://v", "", {}); },
         "share",
         {R"({"sharePlatform":"FB","shareUrl":"https://v","imgPath":""})"}},
        {"rate", [] { AndroidSDKBridge::RateUs(); }, "rateUs", {}},
        {"role created",
         [&] { AndroidSDKBridge::OnCreateRoleSuc(role); },
         "onCreateRoleSuc",
         {roleJson}},
        {"role failed",
         [] { AndroidSDKBridge::OnCreateRoleFail("e7", "full"); },
         "onCreateRoleFail",
         {"e7", "full"}},
        {"server",
         [&] { AndroidSDKBridge::OnLoginServerSuc(role); },
         "onLoginServerSuc",
         {roleJson}},
        {"server failed",
         [] { AndroidSDKBridge::OnLoginServerFail("e8", "down"); },
         "onLoginServerFail",
         {"e8", "down"}},
        {"update", [&] { AndroidSDKBridge::UpdateRoleInfo(role); }, "updateRoleInfo", {roleJson}},
        {"track",
         [] {
             // The properties are given as b, a and expected as a, b: they are written sorted by
             // key, whatever order the caller used.
             AndroidSDKBridge::SensorsTrack("level", {{"b", "2"}, {"a", "1"}});
         },
         "sensorsTrack",
         {R"({"eventId":"level","properties":{"a":"1","b":"2"}})"}},
        {"exit",
         [&] { AndroidSDKBridge::ShowExitDialog(ResultRecorder(answers)); },
         "showExitDialog",
         {}},
        {"installed",
         [] { AndroidSDKBridge::IsAppInstalled("com.x"); },
         "isAppInstalled",
         {"com.x"}},
        {"mail",
         [] { AndroidSDKBridge::Mailto("a@b.c", "Hi", "Body"); },
         "mailto",
         {"a@b.c", "Hi", "Body"}},
        {"web",
         [] { AndroidSDKBridge::ShowWebDialog("https://w", "err.html"); },
         "showWebDialog",
         {"https://w", "err.html"}},
        {"terms", [] { AndroidSDKBridge::ShowTermsOfService(); }, "showTermsOfService", {}},
        {"cancel vibrate", [] { AndroidSDKBridge::CancelVibrate(); }, "cancelVibrate", {}},
        {"offerwall",
         [] { AndroidSDKBridge::ShowOfferwall("wall", {}); },
         "showOfferwall",
         {"wall"}},
        {"logout", [&] { AndroidSDKBridge::Logout(ResultRecorder(answers)); }, "logout", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty log and must make exactly one host call. The count is
        // asserted because the next lines read the first entry.
        sim::CallLog::Instance().Clear();
        c.request();
        auto calls = ActivityCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

TEST_F(DeviceServices, RoleRecordsKeepTheirKeyOrder) {
    // A record with nothing filled in still writes all of its keys. The comparison includes their
    // order, which holds only while ToJson builds a JSON type that keeps insertion order.
    auto json = velmora::GameRoleInfo{}.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "serverId",          "serverName",      "platformUId",    "roleId",
                  "roleName",          "roleLevel",       "vipLevel",       "roleExp",
                  "roleCTime",         "loginTime",       "logoutTime",     "onlineTime",
                  "guildId",           "guildName",       "guildLevel",     "guildLeaderUserId",
                  "guildLeaderRoleId", "guildLeaderName", "battleStrength", "roleBalance"}));
}

TEST_F(DeviceServices, QueriesAnswerWhatTheHostSays) {
    auto& answers = phone->Activity().answers;
    answers.flavors = 4;
    answers.notchHeight = 96;
    answers.sdkEnvironment = "prod";
    // The two connection answers differ, so a mix-up between the queries would show.
    answers.mobileConnected = true;
    answers.networkConnected = false;
    answers.installedPackages = {"com.there"};
    EXPECT_EQ(AndroidSDKBridge::GetFlavors(), 4);
    EXPECT_EQ(AndroidSDKBridge::GetNotchHeight(), 96);
    EXPECT_EQ(AndroidSDKBridge::GetSdkEnvironment(), "prod");
    EXPECT_TRUE(AndroidSDKBridge::IsMobileContected());
    EXPECT_FALSE(AndroidSDKBridge::IsNetworkContected());
    EXPECT_TRUE(AndroidSDKBridge::IsAppInstalled("com.there"));
    EXPECT_FALSE(AndroidSDKBridge::IsAppInstalled("com.absent"));
    auto methods = ActivityMethods();
    // The list is compared in full: each query makes its own host call, and asking about two
    // packages makes two. The host method names are spelled differently for mobile and network and
    // must stay that way, as the calls are made by name.
    EXPECT_EQ(methods, (std::vector<std::string>{
                           "getFlavors", "getNotchHeight", "getSdkEnvironment", "isMobileContected",
                           "isNetworkConnected", "isAppInstalled", "isAppInstalled"}));
}

TEST_F(DeviceServices, HostAnswersToAndroidOnlyRequestsReachTheirSlots) {
    std::vector<bool> shared, exited;
    AndroidSDKBridge::ShareWithFb(std::nullopt, "/p.png", ResultRecorder(shared));
    AndroidSDKBridge::ShowExitDialog(ResultRecorder(exited));
    // The share answer arrives as JSON with a status code, the exit answer as the bare code. In
    // both, "0" reaches the waiting callback as true.
    AndroidSDKBridge::ShareCallBack(R"({"statusCode":"0","platform":"FB"})");
    AndroidSDKBridge::OnExitCallBack("0");
    EXPECT_EQ(shared, std::vector<bool>{true});
    EXPECT_EQ(exited, std::vector<bool>{true});
}

TEST_F(DeviceServices, LogLinesPrecedeTheirHostCallsWhenTheSwitchIsOn) {
    AndroidSDKBridge::isEnableLog = true;
    AndroidSDKBridge::ShowWebDialog("https://w", "e");
    AndroidSDKBridge::CancelVibrate();
    auto calls = ActivityCalls();
    // The web dialog makes two calls, its log line and then the request; cancelling the vibration
    // writes no log line, which makes three.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "vantuLog");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"url:https://w errorPage:e"});
    EXPECT_EQ(calls[1].method, "showWebDialog");
    EXPECT_EQ(calls[2].method, "cancelVibrate");
}

// Every listener made here adds to the same list, so reports heard by successive subscribers can
// be compared as one sequence.
struct Cutouts : DeviceServices {
    std::vector<std::vector<int32_t>> heard;
    SDKBridge::OnCutoutChangeDelegate Listener() {
        return SDKBridge::OnCutoutChangeDelegate(
            [this](const std::vector<int32_t>& c) { heard.push_back(c); });
    }
};

TEST_F(Cutouts, ALateSubscriberGetsTheLastReportAndAnEarlyOneNothing) {
    AndroidSDKBridge::SetOnCutoutChangeDelegate(Listener());
    EXPECT_TRUE(heard.empty());
    AndroidSDKBridge::OnCutoutChange("[0, 88, 0, 0]");
    // Subscribing again delivers the last report at once. The first entry below is the live report
    // to the first listener, the second this repeat to the new one.
    AndroidSDKBridge::SetOnCutoutChangeDelegate(Listener());
    EXPECT_EQ(heard, (std::vector<std::vector<int32_t>>{{0, 88, 0, 0}, {0, 88, 0, 0}}));
}

TEST_F(Cutouts, AnEmptyReportReplacesTheLastOneAndIsDelivered) {
    // This report comes before anyone listens, so the 5 is heard only on subscribing. The empty
    // list that follows is a report like any other: it is stored and delivered.
    AndroidSDKBridge::OnCutoutChange("[5]");
    AndroidSDKBridge::SetOnCutoutChangeDelegate(Listener());
    AndroidSDKBridge::OnCutoutChange("[]");
    EXPECT_EQ(AndroidSDKBridge::lastCutouts, std::vector<int32_t>{});
    EXPECT_EQ(heard, (std::vector<std::vector<int32_t>>{{5}, {}}));
}

TEST_F(Cutouts, ValuesAreRoundedToIntegersAndBadReportsChangeNothing) {
    AndroidSDKBridge::SetOnCutoutChangeDelegate(Listener());
    // Halves round away from zero, so -2.5 becomes -3, and 2147483647 is the largest value that
    // fits. One more, in the list below, is refused rather than wrapped or cut down.
    AndroidSDKBridge::OnCutoutChange("[1.6, -2.5, 2147483647]");
    EXPECT_EQ(AndroidSDKBridge::lastCutouts, (std::vector<int32_t>{2, -3, 2147483647}));
    // One bad element refuses the whole report: the 1 in front of the string "2" is not kept
    // either. The single entry in heard shows that no refused report reached the listener.
    for (const char* bad :
         {"{}", "7", "not json", "[1, \"2\"]", "[2147483648]", "[1e300]", "[null]", "[[1]]"})
        AndroidSDKBridge::OnCutoutChange(bad);
    EXPECT_EQ(AndroidSDKBridge::lastCutouts, (std::vector<int32_t>{2, -3, 2147483647}));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Cutouts, TheReportIsLoggedWithItsCount) {
    AndroidSDKBridge::isEnableLog = true;
    AndroidSDKBridge::OnCutoutChange("[1,2]");
    auto lines = Calls(bridge_test::kActivity, "vantuLog");
    ASSERT_EQ(lines.size(), 2u);
    // The raw text is logged first, then the number of values read from it.
    EXPECT_EQ(lines[0].args, std::vector<std::string>{"OnCutoutChange:[1,2]"});
    EXPECT_EQ(lines[1].args, std::vector<std::string>{"cutouts.Count:2"});
}

TEST_F(DeviceServices, ACaptureIsWrittenInTheDataFolderAndHandedToTheHost) {
    // Stands in for the screen with a single pixel of four bytes. No frame runs after the request,
    // so the file must be written and the host told before the call returns.
    rt::Screen::SetCaptureHook([] {
        return std::optional<rt::RgbaImage>(rt::RgbaImage{1, 1, {1, 2, 3, 4}});
    });
    AndroidSDKBridge::CaptureScreenShots("shot.png");
    std::string path = rt::Application::PersistentDataPath() + "/shot.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    auto finish = Calls(bridge_test::kActivity, "finishCapture");
    ASSERT_EQ(finish.size(), 1u);
    // The host is given the full path in the data folder, not the bare name that the caller
    // passed.
    EXPECT_EQ(finish[0].args, std::vector<std::string>{path});
    // The hook is static and would otherwise stay in place for later tests.
    rt::Screen::SetCaptureHook(nullptr);
}

TEST_F(DeviceServices, ACaptureNameThatLeadsOutOfTheDataFolderIsRefused) {
    int captured = 0;
    rt::Screen::SetCaptureHook([&] {
        ++captured;
        return std::optional<rt::RgbaImage>(rt::RgbaImage{1, 1, {1, 2, 3, 4}});
    });
    // Only a plain file name is accepted: a/b.png is refused too, although it would stay inside
    // the data folder. The count of zero shows that the name is judged before the screen is
    // captured.
    for (const char* name : {"../x.png", "/etc/x.png", "a/b.png", "..", ".", "", "a\\b.png"})
        AndroidSDKBridge::CaptureScreenShots(name);
    EXPECT_EQ(captured, 0);
    EXPECT_TRUE(Calls(bridge_test::kActivity, "finishCapture").empty());
    // The hook refers to the local counter, so it must not outlive this test.
    rt::Screen::SetCaptureHook(nullptr);
}

TEST_F(DeviceServices, DoNothingServicesReachNoHost) {
    AndroidSDKBridge::Vibrate({1}, {2}, 0);
    AndroidSDKBridge::ShowPrivacyPolicy();
    AndroidSDKBridge::TrackEvent("e", "t");
    AndroidSDKBridge::OpenMarketDetailPage();
    AndroidSDKBridge::SetUserProperty({{"k", "v"}});
    // Only calls to the activity are looked at, so this says nothing about other simulated
    // targets.
    EXPECT_TRUE(ActivityCalls().empty());
}

}  // namespace

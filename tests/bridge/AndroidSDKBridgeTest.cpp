/*
 * Drives the static Android side of the bridge from both ends: a test makes the game's request,
 * then plays the host by calling the matching callback, and compares what the recording handlers
 * heard. Handler slots, login identity and init status live in static members, so much of what is
 * checked is what one call leaves behind for the next. Calls going out to the SDKs or the activity
 * are read back from the simulated phone's call log.
 */
#include "bridge/AndroidSDKBridge.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "runtime/platform/java/Player.h"
#include "sim/Facebook.h"

namespace {

using bridge_test::LoginAnswer;
using velmora::AndroidSDKBridge;
using velmora::PlatformDef;
using velmora::SDKBridge;

struct Initialisation : bridge_test::BridgeWorld {};

TEST_F(Initialisation, FirstInitSdkWithHandlerStartsTheServicesAndDeliversTrueAtOnce) {
    std::vector<bool> results;
    AndroidSDKBridge::InitSdk(ResultRecorder(results));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(AndroidSDKBridge::tempInitStatus, 2);
    // Methods lists the names in call order, so the key and the user id have to be set before the
    // SDK is initialised.
    EXPECT_EQ(sim::CallLog::Instance().Methods("AdSdk"),
              (std::vector<std::string>{"SetSdkKey", "SetUserId", "InitializeSdk"}));
    EXPECT_EQ(Calls("AdSdk", "SetUserId").at(0).args, std::vector<std::string>{"Velmora"});
    EXPECT_EQ(sim::CallLog::Instance().Methods("FacebookSdk"),
              (std::vector<std::string>{"IsInitialized", "Init"}));
    EXPECT_EQ(AndroidSDKBridge::AdUnit_banner, Setting("ads.bannerUnit"));
}

// With no handler to tell, the services start but the status stays 0 and the outcome is kept. The
// second call hands over true and moves the status to 2, with InitializeSdk still logged once.
TEST_F(Initialisation, WithoutHandlerTheStatusStaysZeroAndTheNextCallDeliversWithoutStartingAgain) {
    AndroidSDKBridge::InitSdk({});
    EXPECT_EQ(AndroidSDKBridge::tempInitStatus, 0);
    std::vector<bool> results;
    AndroidSDKBridge::InitSdk(ResultRecorder(results));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(AndroidSDKBridge::tempInitStatus, 2);
    EXPECT_EQ(Calls("AdSdk", "InitializeSdk").size(), 1u);
}

// Delivery leaves the status at 2, which does not stop a later call from starting over.
// InterstitialLoaded then counts 2 as well, one for each start.
TEST_F(Initialisation, EveryCallAfterADeliveredResultStartsTheServicesAgain) {
    std::vector<bool> results;
    AndroidSDKBridge::InitSdk(ResultRecorder(results));
    AndroidSDKBridge::InitSdk(ResultRecorder(results));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(Calls("AdSdk", "InitializeSdk").size(), 2u);
    EXPECT_EQ(Ads().InterstitialLoaded.Count(), 2u);
}

// Init finishes only as simulated time moves on, so the first activation shows after Advance. The
// second InitSdk finds Facebook initialised and activates it within the call: 2 activations, still
// one Init.
TEST_F(Initialisation, FacebookIsInitialisedThenActivatedAndActivatedDirectlyOnceInitialised) {
    std::vector<bool> results;
    AndroidSDKBridge::InitSdk(ResultRecorder(results));
    world.Advance(0.1);
    EXPECT_EQ(phone->Facebook().Activations(), 1);
    AndroidSDKBridge::InitSdk({});
    EXPECT_EQ(phone->Facebook().Activations(), 2);
    EXPECT_EQ(Calls("FacebookSdk", "Init").size(), 1u);
}

// The failure is reported when initialisation completes, so time has to advance first. An SDK that
// failed must not be activated, hence 0.
TEST_F(Initialisation, AFailingFacebookSdkIsReportedOnThePlatformLog) {
    testing_support::LogCapture log;
    phone->Facebook().SetFails(true);
    AndroidSDKBridge::InitSdk({});
    world.Advance(0.1);
    EXPECT_TRUE(log.Contains("OnFacebookInitComplete"));
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(phone->Facebook().Activations(), 0);
}

TEST_F(Initialisation, InitBridgeTakesTheActivityAndReportsReadyAtOnce) {
    int ready = 0;
    AndroidSDKBridge::InitBridge(SDKBridge::SDKLifeDelegate([&] { ++ready; }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(AndroidSDKBridge::jo.ClassName(), bridge_test::kActivity);
    EXPECT_EQ(AndroidSDKBridge::jc.Name(), rt::java::Player::ClassName);
}

// No phone is installed, so there is no activity to find. The game must still be able to go on:
// ready fires, the query falls back to 0 and RateUs returns normally.
TEST(InitBridgeWithoutHost, ReportsReadyAndLeavesHostCallsHarmless) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    int ready = 0;
    AndroidSDKBridge::InitBridge(SDKBridge::SDKLifeDelegate([&] { ++ready; }));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(AndroidSDKBridge::jo.IsNull());
    EXPECT_EQ(AndroidSDKBridge::GetNotchHeight(), 0);
    AndroidSDKBridge::RateUs();
    EXPECT_TRUE(log.Contains("host call 'getNotchHeight' not made"));
}

struct LoginAnswers : bridge_test::BridgeWorld {
    std::vector<LoginAnswer> answers;
};

// Login makes no host call here. It answers at once from the stored identity, which is still
// empty, so each platform gets true with three absent values.
TEST_F(LoginAnswers, LoginBeforeAnyAnswerDeliversNoIdentityWhateverThePlatform) {
    for (PlatformDef platform :
         {PlatformDef::GP, PlatformDef::FB, PlatformDef::GUEST, PlatformDef::PT})
        AndroidSDKBridge::Login(Recorder(answers), platform);
    EXPECT_EQ(answers,
              std::vector<LoginAnswer>(4, {true, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(sim::CallLog::Instance().Calls().empty());
}

// The first Login finds nothing stored, answers without an identity and stays pending. The
// callback hands u7 and t-secret to that handler and then drops the token, so the next Login gets
// u7 alone.
TEST_F(LoginAnswers, SuccessReachingAHandlerClearsTheTokenAndKeepsTheUserId) {
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u7","token":"t-secret"})");
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, std::nullopt, std::nullopt, std::nullopt},
                                                 {true, "u7", "t-secret", std::nullopt},
                                                 {true, "u7", std::nullopt, std::nullopt}}));
}

TEST_F(LoginAnswers, AnAnswerNoPendingLoginWaitsForIsIgnored) {
    // Answered with a token at once, the Login waits for nothing more.
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u1","token":"t1"})");
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    for (const char* late : {R"({"statusCode":"0","userId":"u2","token":"t2"})",
                             R"({"statusCode":"1","desc":"late"})", ""})
        AndroidSDKBridge::LoginCallBack(late);
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, "u1", "t1", std::nullopt}}));
}

// The immediate answer had no token, so the handler stays in the slot. Receiving u3 and t3 empties
// the slot, and the u4 answer finds nobody to tell.
TEST_F(LoginAnswers, ALoginAnsweredWithoutATokenTakesOneAnswerOfTheHost) {
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u3","token":"t3"})");
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u4","token":"t4"})");
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, std::nullopt, std::nullopt, std::nullopt},
                                                 {true, "u3", "t3", std::nullopt}}));
}

// The callback stores the identity when the slot is empty. A JSON null userId comes out as an
// empty string, not as an absent value, and the unknown key is ignored.
TEST_F(LoginAnswers, SuccessWithoutAHandlerIsKeptForTheNextLogin) {
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":null,"token":"t1","extra":1})");
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, "", "t1", std::nullopt}}));
}

TEST_F(LoginAnswers, BlankAndFailedAnswersDeliverFailureWithTheDescription) {
    // Only the JSON string 0 counts as success: 0 with a trailing space and the number 0 both
    // fail. Descriptions are turned into text, so the number 42 arrives as "42" and null as an
    // empty string.
    struct Case {
        std::string text;
        std::string desc;
    } cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"\xE3\x80\x80", ""},  // an ideographic space is white space too
        {R"({"statusCode":"1","desc":"refused"})", "refused"},
        {R"({"statusCode":"0 ","desc":"x"})", "x"},
        {R"({"statusCode":0,"desc":null})", ""},
        {R"({"statusCode":"2","desc":42})", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each answer completes its Login: a new one waits for the next.
        AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
        // Login has just given its own immediate answer; dropping it leaves only what the callback
        // delivers.
        answers.clear();
        AndroidSDKBridge::LoginCallBack(c.text);
        EXPECT_EQ(answers, (std::vector<LoginAnswer>{{false, std::nullopt, std::nullopt, c.desc}}));
    }
}

TEST_F(LoginAnswers, TextsThatAreNotTheExpectedJsonInvokeNoSlotAndChangeNothing) {
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"kept","token":"t"})");
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    answers.clear();
    // These texts are not JSON, not an object, cut short, or lack a needed key. The last is valid
    // JSON nested 100000 arrays deep, which must be handled without exhausting the stack.
    for (std::string text :
         {std::string("not json"), std::string("[1,2]"), std::string("\"0\""), std::string("{}"),
          std::string(R"({"statusCode":"0","userId":"u"})"),
          std::string(R"({"statusCode":"0","token":"t"})"), std::string(R"({"statusCode":"1"})"),
          std::string(R"({"statusCode":"0","userId":"u","token":)"),
          std::string(100000, '[') + std::string(100000, ']')}) {
        AndroidSDKBridge::LoginCallBack(text);
    }
    EXPECT_TRUE(answers.empty());
    // Two of the texts report success for user u but have no usable token. Still reading kept
    // shows that an incomplete answer is not stored by halves.
    EXPECT_EQ(AndroidSDKBridge::loginUserId, "kept");
    // The Login above was given this token and it is still stored: Login reads it without clearing
    // it, unlike a callback that reaches a handler.
    EXPECT_EQ(AndroidSDKBridge::loginUserToken, "t");
}

TEST_F(LoginAnswers, OnlyTheNewestLoginCallerHearsLaterAnswers) {
    std::vector<LoginAnswer> older;
    AndroidSDKBridge::Login(Recorder(older), PlatformDef::GUEST);
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"1","desc":"no"})");
    EXPECT_EQ(older.size(), 1u);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(LoginAnswers, TheLoginLogLineNeverCarriesTheToken) {
    // Log lines go out through vantuLog on the activity, so the bridge needs its activity before
    // they can be recorded.
    AndroidSDKBridge::InitBridge({});
    AndroidSDKBridge::isEnableLog = true;
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u1","token":"tok-123"})");
    // This text breaks off inside the token and cannot be parsed as JSON. The token has to stay
    // out of the log line even then.
    AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","token":"tok-456)");
    auto lines = Calls(bridge_test::kActivity, "vantuLog");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].args.at(0),
        "LoginCallBack\xEF\xBC\x9A{\"statusCode\":\"0\",\"userId\":\"u1\",\"token\":\"***\"}");
    EXPECT_EQ(lines[1].args.at(0).find("tok-456"), std::string::npos);
    EXPECT_EQ(lines[1].args.at(0).rfind("LoginCallBack\xEF\xBC\x9A", 0), 0u);
}

TEST_F(LoginAnswers, HostLogLinesStayOffWhileTheSwitchIsOff) {
    AndroidSDKBridge::InitBridge({});
    std::vector<bool> logout;
    AndroidSDKBridge::Logout(ResultRecorder(logout));
    AndroidSDKBridge::LoginCallBack("{}");
    EXPECT_EQ(ActivityMethods(), std::vector<std::string>{"logout"});
}

// The slots are filled directly, one vector each, so no host request comes first and an answer in
// the wrong slot would show in another vector.
struct ResultHandlers : bridge_test::BridgeWorld {
    std::vector<bool> fb, kk, logout, exit;
    void SetUp() override {
        AndroidSDKBridge::fbShareResultDelegate = ResultRecorder(fb);
        AndroidSDKBridge::kkShareResultDelegate = ResultRecorder(kk);
        AndroidSDKBridge::logoutResultDelegate = ResultRecorder(logout);
        AndroidSDKBridge::exitResultDelegate = ResultRecorder(exit);
    }
};

// FB answers go to one slot, KK and a null platform to the other. Without a statusCode or platform
// key, or with text that is not JSON, neither is called. The number 0 is not the string 0, so it
// delivers false.
TEST_F(ResultHandlers, ShareAnswersGoToTheSlotOfTheirPlatform) {
    struct Case {
        const char* text;
        std::vector<bool> fb, kk;
    } cases[] = {
        {R"({"statusCode":"0","platform":"FB"})", {true}, {}},
        {R"({"statusCode":"1","platform":"FB"})", {false}, {}},
        {R"({"statusCode":"2","platform":"FB"})", {false}, {}},
        {R"({"statusCode":0,"platform":"FB"})", {false}, {}},
        {R"({"statusCode":"0","platform":"KK"})", {}, {true}},
        {R"({"statusCode":"0","platform":null})", {}, {true}},
        {R"({"statusCode":"0"})", {}, {}},
        {R"({"platform":"FB"})", {}, {}},
        {"FB", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fb.clear();
        kk.clear();
        AndroidSDKBridge::ShareCallBack(c.text);
        EXPECT_EQ(fb, c.fb);
        EXPECT_EQ(kk, c.kk);
    }
}

// The status is compared untrimmed, so 0 with a leading space gives false. Both slots answer four
// times from one filling, unlike the login slot, which a delivered answer empties.
TEST_F(ResultHandlers, LogoutAndExitAnswerTrueOnlyForTheExactStatusZero) {
    for (const char* status : {"0", "1", " 0", ""}) {
        AndroidSDKBridge::LogoutCallBack(status);
        AndroidSDKBridge::OnExitCallBack(status);
    }
    EXPECT_EQ(logout, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(exit, logout);
}

TEST_F(ResultHandlers, SdkLifeInvokesTheReadySlotOnlyForTheExactStage) {
    int ready = 0;
    AndroidSDKBridge::onSdkReadyDelegate = SDKBridge::SDKLifeDelegate([&] { ++ready; });
    for (const char* stage : {"onSdkReady", "onSdkReady ", "OnSdkReady", "onSdkPause", ""})
        AndroidSDKBridge::SdkLife(stage);
    EXPECT_EQ(ready, 1);
}

TEST_F(ResultHandlers, EmptySlotsAreInvokedHarmlessly) {
    AndroidSDKBridge::exitResultDelegate.Clear();
    AndroidSDKBridge::loginResultDelegate.Clear();
    AndroidSDKBridge::onSdkReadyDelegate.Clear();
    EXPECT_NO_THROW(AndroidSDKBridge::OnExitCallBack("0"));
    // The blank text takes the failure path and the next one the success path, both with nobody in
    // the login slot.
    EXPECT_NO_THROW(AndroidSDKBridge::LoginCallBack(""));
    EXPECT_NO_THROW(
        AndroidSDKBridge::LoginCallBack(R"({"statusCode":"0","userId":"u9","token":"t9"})"));
    EXPECT_NO_THROW(AndroidSDKBridge::SdkLife("onSdkReady"));
    // No other slot heard the answers.
    EXPECT_TRUE(fb.empty());
    EXPECT_TRUE(kk.empty());
    EXPECT_TRUE(logout.empty());
    EXPECT_TRUE(exit.empty());
    // Nobody took the login answer, so its token waits for the next Login.
    EXPECT_EQ(AndroidSDKBridge::loginUserId, "u9");
    EXPECT_EQ(AndroidSDKBridge::loginUserToken, "t9");
    std::vector<LoginAnswer> answers;
    AndroidSDKBridge::Login(Recorder(answers), PlatformDef::GUEST);
    EXPECT_EQ(answers, (std::vector<LoginAnswer>{{true, "u9", "t9", std::nullopt}}));
    // The emptied slots work again once filled.
    AndroidSDKBridge::exitResultDelegate = ResultRecorder(exit);
    AndroidSDKBridge::OnExitCallBack("0");
    EXPECT_EQ(exit, std::vector<bool>{true});
}

TEST(BasicInfoFromBridge, IsNoneWhileTheHostReportsNoInfo) {
    EXPECT_EQ(AndroidSDKBridge::GetBasicInfo(), std::nullopt);
    EXPECT_TRUE(AndroidSDKBridge::IsNullOrWhiteSpace(std::nullopt));
    EXPECT_FALSE(AndroidSDKBridge::IsNullOrWhiteSpace(" x "));
}

}  // namespace

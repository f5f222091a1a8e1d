#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "session/AnswerServer.h"
#include "session/EventName.h"
#include "session/MessageArgs.h"
#include "session/NotNetArgs.h"
#include "session/SessionFixture.h"
#include "sim/GuestTokens.h"
#include "sim/HostSdk.h"
#include "sim/Toast.h"
#include "userstate/UserModel.h"
#include "util/Logw.h"

namespace velmora {
namespace {

class SDKMgrStartupTest : public SessionTest {
protected:
    bool Verified() const { return progress && progress->target == 0.65f; }
    int GuestLogins() const { return session.CountLog("OnLoginTrue"); }

    // Keeps the retry of every "UI_NotNet" that arrives.
    void WatchPrompts() {
        Dispatcher::Instance().AddObserver(rt::GameObject::Create("PromptWatcher"),
                                           EventName::UI_NotNet,
                                           rt::Handler<DispatchArgs*>([this](DispatchArgs* args) {
                                               auto* notNet = dynamic_cast<NotNetArgs*>(args);
                                               ASSERT_NE(notNet, nullptr);
                                               EXPECT_TRUE(notNet->closeAction.Empty());
                                               retries.push_back(notNet->action);
                                           }));
    }

    std::vector<float> TracedTargets() const {
        std::vector<float> targets;
        for (const auto& line : session.TraceLines()) {
            auto event = nlohmann::json::parse(line);
            if (event["kind"] == "state" && event.value("object", "") == "LoginScene")
                targets.push_back(event["target"].get<float>());
        }
        return targets;
    }

    std::vector<rt::Delegate<>> retries;
};

TEST_F(SDKMgrStartupTest, ReachesTheVerifiedTargetWithThePhaseTimes) {
    SDKMgr& manager = Build();
    manager.interstitial_cd = 30;
    manager.video_cd = 20;
    manager.game_hour = 12;
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));

    EXPECT_EQ(TracedTargets(), (std::vector<float>{0.15f, 0.3f, 0.45f, 0.65f}));
    // The bridge is brought up one second after the first frame.
    EXPECT_NEAR(progress->sdkInitTime, 1.0f, 0.05f);
    EXPECT_GE(progress->sdkLoginTime, 0.0f);
    EXPECT_LT(progress->sdkLoginTime, 0.05f);
    EXPECT_GT(progress->veriflLoginTime, 0.0f);
    EXPECT_LT(progress->veriflLoginTime, 5.0f);
    EXPECT_EQ(UserModel::Instance().cd1(), 30);
    EXPECT_EQ(UserModel::Instance().cd2(), 20);
    EXPECT_EQ(UserModel::Instance().gameHour(), 12);

    auto records = session.backend.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].path, SDKMgr::kVerifyLoginPath);
    EXPECT_EQ(records[0].userId, session.phone->Host().GuestUserId());
    EXPECT_EQ(records[0].outcome, "verified");
}

TEST_F(SDKMgrStartupTest, FailuresOneAndTwoRetryByThemselvesAndTheThirdPrompts) {
    Switch("backend", "refuses");
    WatchPrompts();
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return !retries.empty(); }, 10.0));
    session.RunUntil([] { return false; }, 2.0);
    EXPECT_EQ(retries.size(), 1u);
    EXPECT_EQ(GuestLogins(), 3);
    EXPECT_EQ(progress->target, 0.45f);

    // A retry that fails again prompts again, and restarts nothing else.
    retries.back().Invoke();
    ASSERT_TRUE(session.RunUntil([&] { return retries.size() == 2; }, 5.0));
    EXPECT_EQ(GuestLogins(), 4);

    Switch("backend", "verifies");
    retries.back().Invoke();
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));
    EXPECT_EQ(GuestLogins(), 5);
    EXPECT_EQ(retries.size(), 2u);
}

struct VerifyAnswer {
    const char* name;
    int status;
    std::string body;
    bool stall;
    bool verified;
};

void PrintTo(const VerifyAnswer& c, std::ostream* os) {
    *os << c.name;
}

class VerificationAnswer : public SDKMgrStartupTest,
                           public ::testing::WithParamInterface<VerifyAnswer> {};

TEST_P(VerificationAnswer, CountsOnlyAnEleventhCharacterOneInAGoodAnswer) {
    const VerifyAnswer& c = GetParam();
    testing_support::AnswerServer server(c.status, c.body, c.stall);
    testing_support::PhoneSession::LoadSettings(server.BaseUrl());
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return Verified() || GuestLogins() >= 2; }, 15.0));
    EXPECT_EQ(Verified(), c.verified);
    EXPECT_EQ(GuestLogins(), c.verified ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, VerificationAnswer,
    ::testing::Values(VerifyAnswer{"Backend", 200, R"({"status":1})", false, true},
                      VerifyAnswer{"AnyTextWithEleventhOne", 200, "not json!!1", false, true},
                      VerifyAnswer{"TenCharacters", 200, "0123456781", false, false},
                      VerifyAnswer{"Empty", 200, "", false, false},
                      VerifyAnswer{"EleventhZero", 200, R"({"status":0})", false, false},
                      VerifyAnswer{"ErrorStatus", 500, R"({"status":1})", false, false},
                      VerifyAnswer{"Huge", 200,
                                   R"({"status":1,"pad":")" + std::string(1 << 20, 'x') + "\"}",
                                   false, false},
                      VerifyAnswer{"Stalled", 200, "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SDKMgrStartupTest, AStalledVerificationFailsAfterTenSeconds) {
    Switch("backend", "stalls");
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.45f; }, 3.0));
    const float started = rt::Time::RunningTime();
    ASSERT_TRUE(session.RunUntil([&] { return GuestLogins() >= 2; }, 12.0));
    EXPECT_NEAR(rt::Time::RunningTime() - started, SDKMgr::kBackendTimeoutSeconds, 0.1f);
    EXPECT_EQ(session.CountLog("login verification failed Timeout"), 1);
    Switch("backend", "verifies");
}

TEST_F(SDKMgrStartupTest, PlainHttpToAnotherHostIsNotSent) {
    testing_support::PhoneSession::LoadSettings("http://backend.example.org");
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return GuestLogins() >= 2; }, 3.0));
    EXPECT_GE(session.CountLog("login verification not sent: the backend address must use HTTPS "
                               "(plain HTTP is only for a loopback host)"),
              1);
    EXPECT_FALSE(Verified());
}

TEST_F(SDKMgrStartupTest, TheTokenReachesNoLogLineTraceLineOrRecordedCall) {
    std::string token;
    session.backend.SetVerifier([&token](std::string_view userId, std::string_view given) {
        token = given;
        return sim::GuestTokens::Verify(userId, given);
    });
    Switch("backend", "refuses");
    WatchPrompts();
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return !retries.empty(); }, 10.0));
    Switch("backend", "verifies");
    retries.back().Invoke();
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));

    ASSERT_GT(token.size(), 16u);
    for (const auto& line : session.LogLines())
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    for (const auto& line : session.TraceLines())
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    for (const auto& call : sim::CallLog::Instance().Calls())
        for (const auto& arg : call.args)
            EXPECT_EQ(arg.find(token), std::string::npos) << call.method;
    EXPECT_EQ(Logw::Buffer().find(token), std::string::npos);
    EXPECT_FALSE(session.LogLines().empty());
}

TEST_F(SDKMgrStartupTest, WritesAfterTheProgressHolderWentAreSkipped) {
    Switch("backend", "stalls");
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.45f; }, 3.0));
    rt::Destroy(progress->GameObject());
    session.Frames(1);
    ASSERT_FALSE(progress);
    Switch("backend", "verifies");
    ASSERT_TRUE(session.RunUntil(
        [&] {
            for (const auto& r : session.backend.Records())
                if (r.outcome == "verified")
                    return true;
            return false;
        },
        3.0));
    session.Frames(5);
    EXPECT_EQ(GuestLogins(), 1);
    ASSERT_TRUE(SDKMgr::Instacne);
}

TEST_F(SDKMgrStartupTest, FailedInitialisationAndLoginAreRepeatedAtOnce) {
    // Held at the verification, so that the login phase is still open.
    Switch("backend", "stalls");
    SDKMgr& manager = Build();
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.45f; }, 5.0));

    const int logins = GuestLogins();
    SDKMgrProbe::OnLogin(manager, false);
    EXPECT_EQ(session.CountLog("OnLoginFalse"), 1);
    EXPECT_EQ(GuestLogins(), logins + 1);

    const size_t inits = session.HostCalls("AdSdk", "InitializeSdk").size();
    SDKMgrProbe::OnInitCallBack(manager, false);
    EXPECT_EQ(session.HostCalls("AdSdk", "InitializeSdk").size(), inits + 1);
    EXPECT_EQ(session.CountLog("OnInitCallBackFalse"), 1);
    EXPECT_EQ(session.CountLog("OnInitCallBackTrue"), 2);
    Switch("backend", "verifies");
}

TEST_F(SDKMgrStartupTest, LoginAnswersAfterTheVerifiedLoginAreIgnored) {
    SDKMgr& manager = Build();
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));
    const std::string answers[] = {
        R"({"statusCode":"0","userId":"late","token":"late-token"})",
        R"({"statusCode":"1","desc":"late failure"})",
    };
    for (const std::string& answer : answers)
        rt::SendMessage(sim::HostSdk::BridgeObject, "LoginCallBack", answer);
    session.RunUntil([] { return false; }, 1.0);
    SDKMgrProbe::OnLogin(manager, false);

    EXPECT_EQ(TracedTargets(), (std::vector<float>{0.15f, 0.3f, 0.45f, 0.65f}));
    EXPECT_EQ(progress->target, 0.65f);
    EXPECT_EQ(session.backend.Records().size(), 1u);
    EXPECT_EQ(GuestLogins(), 1);
    EXPECT_EQ(session.CountLog("OnLoginFalse"), 0);
    // The host's answers stop at the bridge, as no Login waits for them.
    EXPECT_EQ(session.CountLog("LoginCallBack that no pending Login waits for is ignored"), 2);
    EXPECT_EQ(session.CountLog("a guest login answer after the login was verified is ignored"), 1);
}

TEST_F(SDKMgrStartupTest, TheTargetNeverGoesDown) {
    SDKMgr& manager = Build();
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));
    SDKMgrProbe::OnInitCallBack(manager, true);
    session.Frames(5);
    EXPECT_EQ(progress->target, 0.65f);
    EXPECT_EQ(TracedTargets(), (std::vector<float>{0.15f, 0.3f, 0.45f, 0.65f}));
}

TEST_F(SDKMgrStartupTest, AHostLoginAnswerDuringTheVerificationStartsNoSecondOne) {
    Switch("backend", "stalls");
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.45f; }, 5.0));
    rt::SendMessage(sim::HostSdk::BridgeObject, "LoginCallBack",
                    R"({"statusCode":"0","userId":"second","token":"second-token"})");
    session.Frames(5);
    Switch("backend", "verifies");
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));
    session.Frames(5);
    EXPECT_EQ(session.backend.Records().size(), 1u);
    EXPECT_EQ(GuestLogins(), 1);
    EXPECT_EQ(session.CountLog("LoginCallBack that no pending Login waits for is ignored"), 1);
}

TEST_F(SDKMgrStartupTest, ANewerLoginAnswerReplacesTheVerificationInProgress) {
    Switch("backend", "stalls");
    SDKMgr& manager = Build();
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.45f; }, 5.0));
    session.Frames(30);
    const double secondStart = rt::Time::RunningTime();
    SDKMgrProbe::OnLogin(manager, true, "second", sim::GuestTokens::Issue("second"));
    Switch("backend", "verifies");
    ASSERT_TRUE(session.RunUntil([&] { return Verified(); }, 5.0));
    session.Frames(5);
    // Both were asked; only the newer answer was judged, and it alone is timed.
    EXPECT_EQ(session.backend.Records().size(), 2u);
    EXPECT_EQ(session.CountLog("a newer guest login answer replaces the verification in progress"),
              1);
    int judged = 0;
    for (const auto& line : session.LogLines())
        judged += line.starts_with("二次验证结果") ? 1 : 0;
    EXPECT_EQ(judged, 1);
    EXPECT_LE(progress->veriflLoginTime, rt::Time::RunningTime() - secondStart + 0.001);
    EXPECT_EQ(TracedTargets(), (std::vector<float>{0.15f, 0.3f, 0.45f, 0.65f}));
}

// On the desktop nothing but the test starts a login.
class DesktopVerification : public DesktopSessionTest {};

TEST_F(DesktopVerification, AnAnswerHoldingTheTokenIsJudgedAsItCameAndLoggedMasked) {
    // The eleventh character is the token's own: masked, it would be lost.
    const std::string token = "abcdefghi1-secret";
    testing_support::AnswerServer server(200, "[" + token + "]");
    testing_support::PhoneSession::LoadSettings(server.BaseUrl());
    SDKMgr& manager = Build();
    session.Frames(1);
    SDKMgrProbe::OnLogin(manager, true, "user-1", token);
    auto logins = [&] { return session.CountLog("OnLoginTrue"); };
    ASSERT_TRUE(session.RunUntil([&] { return progress->target == 0.65f || logins() >= 2; }, 5.0));
    EXPECT_EQ(progress->target, 0.65f);
    EXPECT_EQ(logins(), 1);
    int masked = 0;
    for (const auto& line : session.LogLines()) {
        masked += line.find("+++++++[***]") != std::string::npos ? 1 : 0;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    EXPECT_EQ(masked, 1);
    for (const auto& line : session.TraceLines())
        EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(SDKMgrStartupTest, AnAnswerPastTheLimitFailsAsTooLarge) {
    testing_support::AnswerServer server(
        200, "{\"status\":1," + std::string(SDKMgr::kMaxAnswerBytes, ' ') + "}");
    testing_support::PhoneSession::LoadSettings(server.BaseUrl());
    Build();
    ASSERT_TRUE(session.RunUntil([&] { return GuestLogins() >= 2; }, 5.0));
    EXPECT_FALSE(Verified());
    EXPECT_EQ(session.CountLog("login verification failed AnswerTooLarge"), 1);
}

TEST_F(SDKMgrStartupTest, AFailedInitialisationWithoutSdkPresentsTheConnectionScreen) {
    rt::SceneManager::Register("MainMenu", [] { rt::GameObject::Create("MainMenuRoot"); });
    SDKMgr& manager = Build();
    session.Frames(1);
    SDKMgr::noSdk = true;
    SDKMgrProbe::OnInitCallBack(manager, false);
    session.Frames(1);
    EXPECT_EQ(rt::SceneManager::ActiveSceneName(), "MainMenu");
    // The manager is kept across the load; the progress holder is not.
    EXPECT_TRUE(SDKMgr::Instacne);
    EXPECT_FALSE(progress);
}

TEST_F(SDKMgrStartupTest, NetErrorShowsItsMessageAsAToast) {
    Build();
    session.Frames(1);
    MessageArgs args("No connection to the server");
    Param wrongKind(1);
    Dispatcher::Instance().Notify(EventName::UI_NetError, &wrongKind);
    Dispatcher::Instance().Notify(EventName::UI_NetError, &args);
    auto toasts = [&] { return session.phone->Toasts().History(); };
    ASSERT_TRUE(session.RunUntil([&] { return !toasts().empty(); }, 2.0));
    session.Frames(5);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0].text, "No connection to the server");
}

}  // namespace
}  // namespace velmora

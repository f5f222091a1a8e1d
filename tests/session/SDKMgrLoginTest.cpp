#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/core/MessageQueue.h"
#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "session/AnswerServer.h"
#include "session/SessionFixture.h"
#include "sim/HostSdk.h"
#include "userstate/UserModel.h"

namespace velmora {
namespace {

constexpr const char* kHost = sim::HostSdk::ClassName;

class SDKMgrLoginTest : public SessionTest {
protected:
    size_t HostLogins() const { return session.HostCalls(kHost, "login").size(); }
    size_t ForceLoginQueries() const {
        size_t count = 0;
        for (const auto& record : session.backend.Records())
            count += record.path == SDKMgr::kForceLoginPath ? 1 : 0;
        return count;
    }
};

struct CheckCase {
    const char* signedIn;
    const char* sheet;
    bool expected;
    size_t hostLogins;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << "signed-in " << c.signedIn << ", sheet " << c.sheet;
}

class RequestBeforeTheCheck : public SDKMgrLoginTest,
                              public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RequestBeforeTheCheck, CompletesWhenTheCheckAnswers) {
    const CheckCase& c = GetParam();
    Switch("signed-in", c.signedIn);
    Switch("sign-in", c.sheet);
    Build();
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), false);
    EXPECT_TRUE(answers.results.empty());
    ASSERT_TRUE(session.RunUntil([&] { return !answers.results.empty(); }, 2.0));
    session.Frames(5);
    EXPECT_EQ(answers.results, std::vector<bool>{c.expected});
    EXPECT_EQ(HostLogins(), c.hostLogins);
}

INSTANTIATE_TEST_SUITE_P(Answers, RequestBeforeTheCheck,
                         ::testing::Values(CheckCase{"yes", "cancel", true, 0},
                                           CheckCase{"no", "continue", true, 1},
                                           CheckCase{"no", "cancel", false, 1}));

TEST_F(SDKMgrLoginTest, HostSignInGetsTheActivityTheIconIdAndTheAppName) {
    Switch("sign-in", "continue");
    Build();
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), false);
    auto calls = session.HostCalls(kHost, "login");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[1], std::to_string(SDKMgr::GetAndroidIconId()));
    EXPECT_EQ(calls[0].args[2], "Velmora");
    EXPECT_EQ(session.HostCalls(kHost, "checkLog").size(), 1u);
}

TEST_F(SDKMgrLoginTest, AfterTheCheckAnsweredOneARequestIsAnsweredBeforeItReturns) {
    Switch("signed-in", "yes");
    Build();
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), true);
    EXPECT_EQ(answers.results, std::vector<bool>{true});
    EXPECT_EQ(HostLogins(), 0u);
}

TEST_F(SDKMgrLoginTest, ARequestWhileOneIsInProgressIsDropped) {
    Build();
    session.Frames(2);
    Answers first, second;
    SDKMgr::doLogin(first.Callback(), false);
    ASSERT_TRUE(session.phone->Host().SheetShown());
    SDKMgr::doLogin(second.Callback(), false);
    session.phone->Host().AnswerSheet(true);
    session.Frames(3);
    EXPECT_EQ(first.results, std::vector<bool>{true});
    EXPECT_TRUE(second.results.empty());
    EXPECT_EQ(HostLogins(), 1u);
}

TEST_F(SDKMgrLoginTest, ASuccessfulHostSignInLeavesTheCheckAsItWas) {
    Switch("sign-in", "continue");
    Build();
    session.Frames(2);
    Answers answers;
    for (int i = 0; i < 2; ++i) {
        SDKMgr::doLogin(answers.Callback(), false);
        session.Frames(2);
    }
    EXPECT_EQ(answers.results, (std::vector<bool>{true, true}));
    EXPECT_EQ(HostLogins(), 2u);
}

TEST_F(SDKMgrLoginTest, AnAnswerThatNobodyAskedForIsIgnored) {
    Switch("sign-in", "continue");
    Build();
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), false);
    session.Frames(2);
    rt::SendMessage(SDKMgr::kObjectName, "LoginCallback", "0");
    rt::SendMessage(SDKMgr::kObjectName, "CheckLoginCallback", "0");
    session.Frames(2);
    EXPECT_EQ(answers.results, std::vector<bool>{true});
    EXPECT_EQ(HostLogins(), 1u);
}

TEST_F(SDKMgrLoginTest, WithoutAHostARequestIsAnsweredFalseAtOnce) {
    Build();
    rt::java::VirtualMachine::Install(std::make_shared<rt::java::InProcessVirtualMachine>());
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), false);
    EXPECT_EQ(answers.results, std::vector<bool>{false});
}

struct FirstPageCase {
    const char* name;
    const char* sheet;
    bool hasEnteredGame;
    const char* backendMode;
    const char* forceLogin;
    bool expected;
    size_t queries;
};

void PrintTo(const FirstPageCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstPageSignIn : public SDKMgrLoginTest,
                        public ::testing::WithParamInterface<FirstPageCase> {};

TEST_P(FirstPageSignIn, AnswersOnceAsTheHostAndTheBackendSay) {
    const FirstPageCase& c = GetParam();
    Switch("sign-in", c.sheet);
    Switch("backend", c.backendMode);
    Switch("force-login", c.forceLogin);
    UserModel::Instance().SetHasEnteredGame(c.hasEnteredGame);
    Build();
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), true);
    ASSERT_TRUE(session.RunUntil([&] { return !answers.results.empty(); }, 3.0));
    session.Frames(10);
    EXPECT_EQ(answers.results, std::vector<bool>{c.expected});
    EXPECT_EQ(ForceLoginQueries(), c.queries);
    if (std::string(c.backendMode) == "fails") {
        EXPECT_EQ(session.CountLog("force login failed HttpStatus 500"), 1);
    }
    // The request is over: a new one is accepted.
    Answers next;
    SDKMgr::doLogin(next.Callback(), false);
    EXPECT_EQ(HostLogins(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstPageSignIn,
    ::testing::Values(FirstPageCase{"Accepted", "continue", false, "verifies", "true", true, 0},
                      FirstPageCase{"EnteredBefore", "cancel", true, "verifies", "false", false, 0},
                      FirstPageCase{"NotForced", "cancel", false, "verifies", "false", true, 1},
                      FirstPageCase{"Forced", "cancel", false, "verifies", "true", false, 1},
                      FirstPageCase{"QueryFails", "cancel", false, "fails", "false", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadAnswer {
    const char* name;
    int status;
    std::string body;
    bool stall;
    bool expected;
};

void PrintTo(const BadAnswer& c, std::ostream* os) {
    *os << c.name;
}

class ForceLoginAnswer : public SDKMgrLoginTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(ForceLoginAnswer, IsReadOrCountsAsForced) {
    const BadAnswer& c = GetParam();
    testing_support::AnswerServer server(c.status, c.body, c.stall);
    testing_support::PhoneSession::LoadSettings(server.BaseUrl());
    Switch("sign-in", "cancel");
    Build();
    session.Frames(2);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), true);
    ASSERT_TRUE(session.RunUntil([&] { return !answers.results.empty(); }, 12.0));
    session.Frames(30);
    EXPECT_EQ(answers.results, std::vector<bool>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ForceLoginAnswer,
    ::testing::Values(BadAnswer{"Empty", 200, "", false, false},
                      BadAnswer{"NotJson", 200, "<html>", false, false},
                      BadAnswer{"NotAnObject", 200, "[false]", false, false},
                      BadAnswer{"NoData", 200, R"({"date":false})", false, false},
                      BadAnswer{"DataZero", 200, R"({"data":0})", false, false},
                      BadAnswer{"DataTextFalse", 200, R"({"data":"FALSE"})", false, true},
                      BadAnswer{"ErrorStatus", 500, R"({"data":false})", false, false},
                      BadAnswer{"Huge", 200, std::string(1 << 20, ' ') + R"({"data":false})", false,
                                false},
                      BadAnswer{"Stalled", 200, "", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopSessionTest, SignInAnswersFalseBeforeReturningAndNothingStarts) {
    Build();
    session.Advance(2.0);
    Answers answers;
    SDKMgr::doLogin(answers.Callback(), true);
    EXPECT_EQ(answers.results, std::vector<bool>{false});
    EXPECT_TRUE(session.HostCalls(kHost, "checkLog").empty());
    EXPECT_TRUE(session.HostCalls("AdSdk", "InitializeSdk").empty());
    EXPECT_FLOAT_EQ(progress->target, 0.15f);
}

}  // namespace
}  // namespace velmora

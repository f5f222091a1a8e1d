#include "connect/ConnectCtrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ConnectFixture.h"
#include "sim/HostSdk.h"

namespace velmora {
namespace {

int PrefWrites(const testing_support::PhoneSession& session, const std::string& key) {
    int count = 0;
    for (const auto& line : session.TraceLines())
        count += line.find(R"("kind":"pref","key":")" + key + "\"") != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(ConnectTest, StartShowsTheConnectButtonOnly) {
    Open();
    EXPECT_TRUE(ConnectButton().ActiveSelf());
    EXPECT_FALSE(DisconnectButton().ActiveSelf());
    EXPECT_EQ(ctrl->State(), ConnectState::Uncollected);
    EXPECT_TRUE(loginBtn->ActiveSelf());
    EXPECT_EQ(stateChanges, 0);
}

TEST_F(ConnectTest, FirstConnectSignsInThenConnectsWithoutASecondPress) {
    Open();
    ctrl->OnConnectClick();
    EXPECT_EQ(HostSignIns(), 1u);
    EXPECT_EQ(ctrl->State(), ConnectState::Uncollected);

    session.phone->Host().AnswerSheet(true);
    session.Frames(2);
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
    EXPECT_EQ(InterstitialRequests("connecting"), 1);
    EXPECT_TRUE(ctrl->connectAnimator->Enabled());
    EXPECT_FALSE(loginBtn->ActiveSelf());
    UserModel& user = UserModel::Instance();
    EXPECT_TRUE(user.FacebookLogined());
    EXPECT_TRUE(user.IsFacebookLoginRewarded());
    EXPECT_TRUE(user.HasEnteredGame());

    session.Advance(4.9);
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
    session.Advance(0.2);
    EXPECT_EQ(ctrl->State(), ConnectState::Collected);
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(ConnectTest, SignedInWithTheHostConnectsBeforeThePressReturns) {
    Switch("signed-in", "yes");
    Open();
    ctrl->OnConnectClick();
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
    EXPECT_EQ(HostSignIns(), 0u);
    EXPECT_EQ(InterstitialRequests("connecting"), 1);
}

TEST_F(ConnectTest, SignInPressWhileConnectedConnectsAgainFromTheCheck) {
    Switch("signed-in", "yes");
    Open();
    ctrl->OnConnectClick();
    session.Advance(5.1);
    ASSERT_EQ(ctrl->State(), ConnectState::Collected);

    // The check answered "yes" once; a press of the sign-in button asks the host.
    Switch("signed-in", "no");
    ctrl->OnLoginClick();
    EXPECT_EQ(HostSignIns(), 0u);  // answered from the check at once
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
}

TEST_F(ConnectTest, PressesDuringTheHostSignInDoNothing) {
    Open();
    ctrl->OnConnectClick();
    ASSERT_TRUE(session.phone->Host().SheetShown());
    ctrl->OnConnectClick();
    ctrl->OnLoginClick();
    ctrl->SetState(ConnectState::Collected);
    const int changes = stateChanges;
    ctrl->OnUnconnectClick();
    EXPECT_EQ(HostSignIns(), 1u);
    EXPECT_EQ(ctrl->State(), ConnectState::Collected);
    EXPECT_EQ(stateChanges, changes);
}

TEST_F(ConnectTest, ConnectIsAcceptedOnlyWhenNotConnected) {
    Switch("signed-in", "yes");
    Open();
    ctrl->OnConnectClick();
    ctrl->OnConnectClick();
    EXPECT_EQ(InterstitialRequests("connecting"), 1);
    EXPECT_EQ(stateChanges, 1);
    session.Advance(5.1);
    ctrl->OnConnectClick();
    EXPECT_EQ(ctrl->State(), ConnectState::Collected);
    EXPECT_EQ(InterstitialRequests("connecting"), 1);
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(ConnectTest, RefusedSignInKeepsTheStateAndButtonButMarksTheGameEntered) {
    Open();
    ctrl->OnConnectClick();
    session.phone->Host().AnswerSheet(false);
    session.Frames(2);
    EXPECT_EQ(ctrl->State(), ConnectState::Uncollected);
    EXPECT_TRUE(loginBtn->ActiveSelf());
    EXPECT_EQ(InterstitialRequests("connecting"), 0);
    UserModel& user = UserModel::Instance();
    EXPECT_FALSE(user.FacebookLogined());
    EXPECT_FALSE(user.IsFacebookLoginRewarded());
    EXPECT_TRUE(user.HasEnteredGame());

    // The sign-in is over: the next press asks again.
    ctrl->OnConnectClick();
    EXPECT_EQ(HostSignIns(), 2u);
}

TEST_F(ConnectTest, SecondConnectOfTheRunNeedsNoSignIn) {
    Open();
    ctrl->OnConnectClick();
    session.phone->Host().AnswerSheet(true);
    session.Frames(2);
    session.Advance(5.1);
    ctrl->OnUnconnectClick();
    ASSERT_EQ(ctrl->State(), ConnectState::Uncollected);

    ctrl->OnConnectClick();
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
    EXPECT_EQ(HostSignIns(), 1u);
    EXPECT_EQ(InterstitialRequests("connecting"), 2);
}

TEST_F(ConnectTest, ASecondSuccessfulSignInConnectsAgainAndWritesTheRewardOnce) {
    Open();
    ctrl->OnConnectClick();
    session.phone->Host().AnswerSheet(true);
    session.Frames(2);
    session.Advance(5.1);
    ASSERT_EQ(ctrl->State(), ConnectState::Collected);

    ctrl->OnLoginClick();
    session.phone->Host().AnswerSheet(true);
    session.Frames(2);
    EXPECT_EQ(ctrl->State(), ConnectState::Collecting);
    EXPECT_EQ(InterstitialRequests("connecting"), 2);
    EXPECT_EQ(PrefWrites(session, "UserModelIsFacebookLoginRewarded"), 1);
}

TEST_F(ConnectTest, DisconnectInUncollectedDoesNothing) {
    Open();
    ctrl->unconnectAnimator->SetEnabled(false);
    ctrl->OnUnconnectClick();
    EXPECT_EQ(stateChanges, 0);
    EXPECT_FALSE(ctrl->unconnectAnimator->Enabled());
}

TEST_F(ConnectTest, DisconnectLeavesARunningConnectTimerToFinish) {
    Switch("signed-in", "yes");
    Open();
    ctrl->OnConnectClick();
    ctrl->unconnectAnimator->SetEnabled(false);
    ctrl->OnUnconnectClick();
    EXPECT_EQ(ctrl->State(), ConnectState::Uncollected);
    EXPECT_TRUE(ctrl->unconnectAnimator->Enabled());
    EXPECT_EQ(InterstitialRequests("connecting"), 1);
    session.Advance(5.1);
    EXPECT_EQ(ctrl->State(), ConnectState::Collected);
}

TEST_F(ConnectTest, SettingTheSameStateRaisesNothing) {
    Open();
    ctrl->SetState(ConnectState::Uncollected);
    EXPECT_EQ(stateChanges, 0);
    ctrl->SetState(ConnectState::Collecting);
    ctrl->SetState(ConnectState::Collecting);
    EXPECT_EQ(stateChanges, 1);
}

TEST_F(DesktopConnectTest, SignInAnswersFalseSoNothingConnects) {
    Open();
    ctrl->OnConnectClick();
    EXPECT_EQ(ctrl->State(), ConnectState::Uncollected);
    EXPECT_TRUE(loginBtn->ActiveSelf());
    EXPECT_TRUE(UserModel::Instance().HasEnteredGame());
    EXPECT_EQ(HostSignIns(), 0u);
}

// What an animation code does, by the state it arrives in. Before it, both
// buttons are shown and each animator is on exactly when the code could
// switch it off.
struct CodeCase {
    ConnectState state;
    int32_t code;
    bool connectShown, disconnectShown, connectAnimating, disconnectAnimating;

    friend void PrintTo(const CodeCase& c, std::ostream* out) {
        *out << "code " << c.code << " in state " << static_cast<int>(c.state);
    }
};

class AnimationCodes : public DesktopConnectTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(AnimationCodes, ActOnlyInTheirState) {
    const CodeCase& c = GetParam();
    Open();
    ctrl->SetState(c.state);
    DisconnectButton().SetActive(true);
    const bool switchesOff = c.code == 1 || c.code == 3;
    ctrl->connectAnimator->SetEnabled(switchesOff);
    ctrl->unconnectAnimator->SetEnabled(switchesOff);

    Raise(c.code);
    EXPECT_EQ(ConnectButton().ActiveSelf(), c.connectShown);
    EXPECT_EQ(DisconnectButton().ActiveSelf(), c.disconnectShown);
    EXPECT_EQ(ctrl->connectAnimator->Enabled(), c.connectAnimating);
    EXPECT_EQ(ctrl->unconnectAnimator->Enabled(), c.disconnectAnimating);
    EXPECT_EQ(ctrl->State(), c.state);
}

constexpr auto U = ConnectState::Uncollected;
constexpr auto G = ConnectState::Collecting;
constexpr auto D = ConnectState::Collected;

INSTANTIATE_TEST_SUITE_P(
    Table, AnimationCodes,
    testing::Values(
        // Code 1: the disconnect button has appeared; stop its animator.
        CodeCase{D, 1, true, true, true, false}, CodeCase{U, 1, true, true, true, true},
        CodeCase{G, 1, true, true, true, true},
        // Code 2: the disconnect button has left; back to the connect button.
        CodeCase{U, 2, true, false, true, false}, CodeCase{G, 2, true, true, false, false},
        CodeCase{D, 2, true, true, false, false},
        // Code 3: the connect button has appeared; stop its animator.
        CodeCase{U, 3, true, true, false, true}, CodeCase{G, 3, true, true, true, true},
        CodeCase{D, 3, true, true, true, true},
        // Code 4: a connecting loop ended; swap once connected.
        CodeCase{D, 4, false, true, false, true}, CodeCase{G, 4, true, true, false, false},
        CodeCase{U, 4, true, true, false, false},
        // Anything else is ignored.
        CodeCase{U, 0, true, true, false, false}, CodeCase{G, 5, true, true, false, false},
        CodeCase{D, -1, true, true, false, false}, CodeCase{D, 0, true, true, false, false},
        CodeCase{U, 5, true, true, false, false}));

}  // namespace
}  // namespace velmora

/*
 * Plays the connect and disconnect button states on a bare button and checks which codes come out,
 * in which order and how often. The fixture builds the button, lets a state-adding function fill
 * its animator, and appends the codes its relay raises to one list. The tests then advance the
 * clock by the clips' own constants plus a little slack and compare that list with the animator's
 * current state. Some add a second listener that switches the animator off from inside the
 * callback, which is how the pauses after appearing are reached.
 */
#include "scenes/MainMenuClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "connect/ConnectHandler.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/ui/CanvasGroup.h"
#include "support/TestWorld.h"

namespace {

using velmora::ConnectHandler;
using velmora::MainMenuClips;

// A button with a relay and an animator, and the codes the relay raised.
class MainMenuClipsTest : public testing::Test {
protected:
    // Children, relay and animator all exist before addStates runs, so the states are added to a
    // complete button. The animator pointer is null until this has been called, so a test must
    // call it first.
    void Make(void (*addStates)(rt::Animator&)) {
        auto& button = rt::GameObject::Create("Button");
        for (const char* child : {"Spinner", "Pulse", "Rim", "Icon"})
            rt::GameObject::Create(child, &button);
        button.AddComponent<ConnectHandler>().OnAnimationEvent +=
            [this](int32_t code) { codes.push_back(code); };
        animator = &button.AddComponent<rt::Animator>();
        addStates(*animator);
    }
    testing_support::TestWorld test;
    rt::Animator* animator = nullptr;
    std::vector<int32_t> codes;
};

TEST_F(MainMenuClipsTest, ConnectButtonAppearsThenLoopsRaisingFourAtEveryCheck) {
    Make(&MainMenuClips::AddConnectStates);
    // The slack of 0.05 carries the clock past the end of appearing but stops short of the first
    // check of the loop; with more, a 4 would follow the 3 and the exact comparison would fail.
    test.Advance(MainMenuClips::kAppearSeconds + 0.05);
    EXPECT_EQ(codes, std::vector<int32_t>{3});
    EXPECT_EQ(animator->CurrentStateName(), "Connecting");
    test.Advance(3 * MainMenuClips::kLoopSeconds);
    // One slot for the 3 of appearing and one for each check in three loops, all filled with 4
    // before the first is overwritten. Five checks in a loop, for example, would make a 3 followed
    // by fifteen 4s. The slack from the first advance still counts here and takes in the check at
    // the end of the third loop.
    std::vector<int32_t> expected(1 + 3 * MainMenuClips::kSwapChecksPerLoop, 4);
    expected.front() = 3;
    EXPECT_EQ(codes, expected);
    EXPECT_TRUE(animator->IsPlaying());
}

// The buttons may swap only on a code, so no stretch of the loop may go
// without one for longer than a check.
TEST_F(MainMenuClipsTest, ConnectingRaisesFourAtLeastEveryFifthOfASecond) {
    Make(&MainMenuClips::AddConnectStates);
    std::vector<double> times;
    animator->GameObject().GetComponent<ConnectHandler>()->OnAnimationEvent += [&](int32_t code) {
        if (code == 4)
            times.push_back(rt::Time::RunningTime());
    };
    test.Advance(MainMenuClips::kAppearSeconds + 2 * MainMenuClips::kLoopSeconds + 0.05);
    ASSERT_GE(times.size(), 2u);
    // The first wait is measured from the end of appearing, the later ones from code to code. The
    // extra 1.0 / 60 is one frame at 60 a second, since a code can be noticed up to a frame late.
    EXPECT_LE(times.front() - MainMenuClips::kAppearSeconds, 0.2 + 1.0 / 60);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], 0.2 + 1.0 / 60) << "after the code at " << times[i - 1];
}

TEST_F(MainMenuClipsTest, DisconnectButtonAppearingOffersTwoBeforeOne) {
    Make(&MainMenuClips::AddDisconnectStates);
    test.Advance(MainMenuClips::kDisconnectAppearSeconds + 0.01);
    // Twos while it appears (a disconnect pressed then swaps back), then one.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes.front(), 2);
    EXPECT_EQ(codes.back(), 1);
    // With a single 1 in the list and that 1 at the back, nothing raised earlier can have been a
    // 1. The number of 2s before it is left open, so the clip may check more or less often.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 1);
}

TEST_F(MainMenuClipsTest, SwitchedOffAtTheEndOfAppearingItWaitsThenGoesOnToConnecting) {
    Make(&MainMenuClips::AddConnectStates);
    animator->GameObject().GetComponent<ConnectHandler>()->OnAnimationEvent +=
        [this](int32_t code) {
            // Switches the animator off while it is still raising the code, so the switch-off has
            // to hold from that very moment and keep the state at Appear.
            if (code == 3)
                animator->SetEnabled(false);
        };
    test.Advance(2.0);
    EXPECT_EQ(codes, std::vector<int32_t>{3});
    EXPECT_EQ(animator->CurrentStateName(), "Appear");
    animator->SetEnabled(true);
    // One loop plus slack after the switch-on yields one loop's worth of 4s and no second 3, so
    // appearing is not played again.
    test.Advance(MainMenuClips::kLoopSeconds + 0.05);
    EXPECT_EQ(animator->CurrentStateName(), "Connecting");
    std::vector<int32_t> expected(1 + MainMenuClips::kSwapChecksPerLoop, 4);
    expected.front() = 3;  // raised before the switch-off
    EXPECT_EQ(codes, expected);
}

TEST_F(MainMenuClipsTest, DisconnectButtonRaisesOneOnAppearingAndTwoOnLeaving) {
    Make(&MainMenuClips::AddDisconnectStates);
    animator->GameObject().GetComponent<ConnectHandler>()->OnAnimationEvent +=
        [this](int32_t code) {
            if (code == 1)
                animator->SetEnabled(false);
        };
    test.Advance(2.0);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 1);
    // Dropping the codes of appearing leaves the list with what leaving raises, so the comparison
    // with a lone 2 is exact.
    codes.clear();
    animator->SetEnabled(true);
    test.Advance(MainMenuClips::kLeaveSeconds + 0.05);
    EXPECT_EQ(codes, (std::vector<int32_t>{2}));
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(MainMenuClipsTest, SpinnerIsHiddenWhileAppearingAndTurnsClockwiseWhileConnecting) {
    Make(&MainMenuClips::AddConnectStates);
    auto& spinner = *animator->GameObject().FindChild("Spinner");
    test.Advance(MainMenuClips::kAppearSeconds / 2);
    EXPECT_FLOAT_EQ(rt::CanvasGroup::EffectiveAlpha(spinner), 0.0f);

    // The second half of appearing brings the clock to the start of the loop, and the quarter loop
    // then brings the spinner to a quarter turn.
    test.Advance(MainMenuClips::kAppearSeconds / 2 + MainMenuClips::kLoopSeconds / 4);
    EXPECT_FLOAT_EQ(rt::CanvasGroup::EffectiveAlpha(spinner), 1.0f);
    // A quarter turn clockwise (y up) is 270 degrees about z.
    float angle = glm::degrees(glm::angle(spinner.GetTransform().LocalRotation()));
    // glm::angle gives twice the arc cosine of w, from 0 to 360, so the direction shows in the
    // number: 270 about z has w = cos 135 and reads 270, while a quarter turn the other way would
    // read 90. The 10 degrees allow for the clock moving in whole frames.
    EXPECT_NEAR(angle, 270.0f, 10.0f);
}

}  // namespace

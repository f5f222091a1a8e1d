/*
 * Sends show and hide messages through the dispatcher to a wait indicator in a test world and
 * checks when it is visible. Besides the hide message, an ad closing or a time limit ends the
 * wait, and a dialog opened later keeps its box from being drawn. The last tests destroy the
 * indicator and check that it has left both the ad events and the dispatcher, which outlive it.
 */
#include "scenes/WaitIndicator.h"

#include <gtest/gtest.h>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/AdSdk.h"
#include "runtime/ui/Dialog.h"
#include "session/EventName.h"
#include "session/MessageArgs.h"
#include "support/RecordingGUI.h"
#include "support/TestWorld.h"

namespace {

using velmora::Dispatcher;
using velmora::EventName;
using velmora::Param;
using velmora::WaitIndicator;

class WaitIndicatorTest : public ::testing::Test {
protected:
    void Notify(velmora::DispatchArgs* args) {
        Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, args);
    }

    // The order matters: the world must exist before the object is created in it, and the object
    // before the indicator is added.
    testing_support::TestWorld test;
    rt::GameObject& object = rt::GameObject::Create("WaitIndicator");
    WaitIndicator& indicator = object.AddComponent<WaitIndicator>();
};

TEST_F(WaitIndicatorTest, FollowsTheTwoCodes) {
    Param show(1), hide(0);
    Notify(&show);
    EXPECT_TRUE(indicator.Visible());
    // A second show changes nothing and is not counted, so the single hide below is enough to end
    // the wait.
    Notify(&show);
    EXPECT_TRUE(indicator.Visible());
    Notify(&hide);
    EXPECT_FALSE(indicator.Visible());
}

TEST_F(WaitIndicatorTest, OtherArgumentsLeaveItAsItIs) {
    Param show(1), other(2);
    velmora::MessageArgs wrongKind("1");
    // The indicator is shown first so that an argument wrongly taken for a hide would be seen. The
    // three that follow are an unknown code, another argument type carrying the text 1, and no
    // argument at all.
    Notify(&show);
    Notify(&other);
    Notify(&wrongKind);
    Notify(nullptr);
    EXPECT_TRUE(indicator.Visible());
}

TEST_F(WaitIndicatorTest, AnAdClosingHidesIt) {
    // A rewarded video closed early answers nobody: the close is all there is.
    rt::AdSdk& ads = rt::AdSdk::Current();
    using Hidden = void (*)(rt::AdSdk&);
    // The lambdas capture nothing, so they convert to plain function pointers and one loop can run
    // the same check for both kinds of ad.
    const Hidden closes[] = {
        [](rt::AdSdk& sdk) { sdk.RewardedAdHidden.Invoke("unit"); },
        [](rt::AdSdk& sdk) { sdk.InterstitialHidden.Invoke("unit"); },
    };
    for (Hidden close : closes) {
        Param show(1);
        Notify(&show);
        ASSERT_TRUE(indicator.Visible());
        close(ads);
        EXPECT_FALSE(indicator.Visible());
    }
}

TEST_F(WaitIndicatorTest, NeverBlocksLongerThanItsBound) {
    Param show(1);
    test.Frames(1);
    Notify(&show);
    test.Advance(WaitIndicator::kMaxShownSeconds - 0.1);
    EXPECT_TRUE(indicator.Visible());
    EXPECT_TRUE(object.FindChild("Block")->ActiveSelf());
    // The two steps end 0.1 seconds before the bound and 0.1 after it. Block has to go off
    // together with the indicator, or it would stay in place after the wait.
    test.Advance(0.2);
    EXPECT_FALSE(indicator.Visible());
    EXPECT_FALSE(object.FindChild("Block")->ActiveSelf());
    // Shown again, it counts from then.
    Notify(&show);
    // Had the count run on from the first show, the bound would already be passed and the
    // indicator would be hidden here.
    test.Advance(1.0);
    EXPECT_TRUE(indicator.Visible());
}

TEST_F(WaitIndicatorTest, ADestroyedIndicatorLeavesTheAdEvents) {
    rt::AdSdk& ads = rt::AdSdk::Current();
    // Others may listen to the same event, so the test compares counts before and after and does
    // not expect zero.
    const size_t before = ads.RewardedAdHidden.Count();
    rt::Destroy(object);
    // Destroying takes a frame to be carried out, so the listener is counted after it.
    test.Frames(1);
    EXPECT_EQ(ads.RewardedAdHidden.Count(), before - 1);
    EXPECT_NO_THROW(ads.RewardedAdHidden.Invoke("unit"));
}

TEST_F(WaitIndicatorTest, StepsAsideForADialogOpenedOverItOnly) {
    // A dialog open before the wait stays under its box.
    rt::GameObject& before = rt::GameObject::Create("Before");
    before.AddComponent<rt::Dialog>();
    Param show(1);
    Notify(&show);
    // Calls OnGUI by hand while a fresh recorder is in place, so each call tells whether the box
    // is drawn at that moment.
    auto drawsTheBox = [&] {
        testing_support::RecordingGUI gui;
        indicator.OnGUI();
        return gui.Drew("Please wait");
    };
    EXPECT_TRUE(drawsTheBox());
    rt::GameObject& ad = rt::GameObject::Create("Ad");
    ad.AddComponent<rt::Dialog>();
    EXPECT_FALSE(drawsTheBox());
    // The dialog is still there but no longer active, and that alone must bring the box back.
    ad.SetActive(false);
    EXPECT_TRUE(drawsTheBox());
}

TEST_F(WaitIndicatorTest, ADestroyedIndicatorWithdrawsItsRegistration) {
    // Just the component is destroyed; the object lives on and can be registered again below.
    rt::Destroy(indicator);
    test.Frames(1);
    int calls = 0;
    // Uses the same object and event as the indicator did, so an entry left behind would clash
    // with this one. The count of one afterwards shows that the new observer is the one being
    // served.
    EXPECT_NO_THROW(Dispatcher::Instance().AddObserver(object, EventName::UI_ShowOrHideWait,
                                                       [&](velmora::DispatchArgs*) { ++calls; }));
    Param show(1);
    Notify(&show);
    EXPECT_EQ(calls, 1);
}

}  // namespace

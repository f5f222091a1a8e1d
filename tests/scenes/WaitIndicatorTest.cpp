#include "scenes/WaitIndicator.h"

#include <gtest/gtest.h>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/GameObject.h"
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

    testing_support::TestWorld test;
    rt::GameObject& object = rt::GameObject::Create("WaitIndicator");
    WaitIndicator& indicator = object.AddComponent<WaitIndicator>();
};

TEST_F(WaitIndicatorTest, FollowsTheTwoCodes) {
    Param show(1), hide(0);
    Notify(&show);
    EXPECT_TRUE(indicator.Visible());
    Notify(&show);
    EXPECT_TRUE(indicator.Visible());
    Notify(&hide);
    EXPECT_FALSE(indicator.Visible());
}

TEST_F(WaitIndicatorTest, OtherArgumentsLeaveItAsItIs) {
    Param show(1), other(2);
    velmora::MessageArgs wrongKind("1");
    Notify(&show);
    Notify(&other);
    Notify(&wrongKind);
    Notify(nullptr);
    EXPECT_TRUE(indicator.Visible());
}

TEST_F(WaitIndicatorTest, StepsAsideForADialogOpenedOverItOnly) {
    // A dialog open before the wait stays under its box.
    rt::GameObject& before = rt::GameObject::Create("Before");
    before.AddComponent<rt::Dialog>();
    Param show(1);
    Notify(&show);
    auto drawsTheBox = [&] {
        testing_support::RecordingGUI gui;
        indicator.OnGUI();
        return gui.Drew("Please wait");
    };
    EXPECT_TRUE(drawsTheBox());
    rt::GameObject& ad = rt::GameObject::Create("Ad");
    ad.AddComponent<rt::Dialog>();
    EXPECT_FALSE(drawsTheBox());
    ad.SetActive(false);
    EXPECT_TRUE(drawsTheBox());
}

TEST_F(WaitIndicatorTest, ADestroyedIndicatorWithdrawsItsRegistration) {
    rt::Destroy(indicator);
    test.Frames(1);
    int calls = 0;
    EXPECT_NO_THROW(Dispatcher::Instance().AddObserver(object, EventName::UI_ShowOrHideWait,
                                                       [&](velmora::DispatchArgs*) { ++calls; }));
    Param show(1);
    Notify(&show);
    EXPECT_EQ(calls, 1);
}

}  // namespace

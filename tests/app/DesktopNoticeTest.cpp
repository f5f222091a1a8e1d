/*
 * Checks that DesktopNotice explains itself once, in the log and in a toast, while the buttons it
 * watches keep working.
 */
#include "app/DesktopNotice.h"

#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "support/TestWorld.h"
#include "util/Logw.h"

namespace {

using velmora::DesktopNotice;

TEST(DesktopNotice, TheFirstPressOfEitherButtonSaysOnceWhyAndTheButtonsStillAct) {
    testing_support::TestWorld world;
    rt::GameObject::Create("Console").AddComponent<velmora::Logw>();
    rt::GameObject& menu = rt::GameObject::Create("MainMenu");
    auto& connect = rt::GameObject::Create("ConnectButton", &menu).AddComponent<rt::Button>();
    auto& login = rt::GameObject::Create("LoginButton", &menu).AddComponent<rt::Button>();
    int ownPresses = 0;
    // Added before the notice is installed, to show that installing it does not replace a button's
    // own handlers.
    connect.onClick += [&ownPresses] { ++ownPresses; };
    login.onClick += [&ownPresses] { ++ownPresses; };
    DesktopNotice& notice = DesktopNotice::Install();
    world.Frames(1);
    EXPECT_FALSE(notice.Said());

    ASSERT_TRUE(login.Press());
    ASSERT_TRUE(connect.Press());
    ASSERT_TRUE(login.Press());
    EXPECT_EQ(ownPresses, 3);
    // Three presses on two buttons leave a single line, so the notice is counted once for both.
    ASSERT_EQ(velmora::Logw::LineCount(), 1u);
    EXPECT_EQ(velmora::Logw::Line(0), DesktopNotice::kText);
    EXPECT_TRUE(notice.ToastShown());
    // Goes just past the toast's time, so the check does not fall on the limit itself.
    world.Advance(DesktopNotice::kToastSeconds + 0.1);
    EXPECT_FALSE(notice.ToastShown());
}

}  // namespace

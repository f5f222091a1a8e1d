/*
 * Turns the pause switch through the device panel and checks what a probe component hears.
 * Register adds a control named app; a change of its value reaches the enabled components, and
 * SetPaused works through the control or, when there is none, on the world itself.
 */
#include "runtime/platform/PauseSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/platform/DevicePanel.h"
#include "support/LifecycleProbe.h"
#include "support/TestWorld.h"

namespace {

using testing_support::LifecycleProbe;
using Heard = std::vector<std::string>;

// Members are built in the order declared, so the test world stands before the probe is created,
// and Register runs after both.
class PauseSwitchTest : public ::testing::Test {
protected:
    PauseSwitchTest() { rt::PauseSwitch::Register(); }
    testing_support::TestWorld test;
    rt::DevicePanel& panel = rt::DevicePanel::Instance();
    LifecycleProbe& live = rt::GameObject::Create("live").AddComponent<LifecycleProbe>();
};

TEST_F(PauseSwitchTest, RegistersAppSwitchStartingRunning) {
    const auto& controls = panel.Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].name, "app");
    EXPECT_EQ(controls[0].choices, (std::vector<std::string>{"running", "paused"}));
    EXPECT_EQ(panel.Value("app"), "running");
}

TEST_F(PauseSwitchTest, TurningItPausesAndResumesLiveComponentsOncePerChange) {
    auto& disabled = rt::GameObject::Create("off").AddComponent<LifecycleProbe>();
    disabled.SetEnabled(false);
    // Setting the value it already has succeeds but notifies nobody, so these four calls give just
    // two notices.
    EXPECT_TRUE(panel.Set("app", "running"));
    EXPECT_TRUE(panel.Set("app", "paused"));
    EXPECT_TRUE(panel.Set("app", "paused"));
    EXPECT_TRUE(panel.Set("app", "running"));
    EXPECT_EQ(live.heard, (Heard{"pause=1", "pause=0"}));
    EXPECT_TRUE(disabled.heard.empty());
}

TEST_F(PauseSwitchTest, RegisteringAgainKeepsTheSwitchAndItsState) {
    panel.Set("app", "paused");
    rt::PauseSwitch::Register();
    EXPECT_EQ(panel.Value("app"), "paused");
    panel.Set("app", "running");
    EXPECT_EQ(live.heard, (Heard{"pause=1", "pause=0"}));
}

TEST_F(PauseSwitchTest, SetPausedTurnsTheSwitchOrTellsTheWorldWithoutOne) {
    rt::PauseSwitch::SetPaused(true);
    EXPECT_EQ(panel.Value("app"), "paused");
    // This takes the control away, so the second notice can no longer come through it.
    panel.Clear();
    rt::PauseSwitch::SetPaused(false);
    EXPECT_EQ(live.heard, (Heard{"pause=1", "pause=0"}));
}

}  // namespace

/*
 * Checks the restart that the device panel offers. Triggering the action must ask the application
 * to quit and leave a request for a fresh start, along with the panel's switches. RelaunchArgs
 * then joins those switches to the first run's arguments, and the tests feed the result back to
 * CommandLine to show that the next run can read it.
 */
#include "app/AppRestart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "runtime/core/Application.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "support/TestWorld.h"

namespace {

TEST(AppRestart, ThePanelActionEndsTheRunAndAsksForAFreshStart) {
    testing_support::TestWorld world;
    velmora::AppRestart::Register();
    // Both are clear after Register, so the checks below show that the trigger itself sets them.
    EXPECT_FALSE(velmora::AppRestart::Requested());
    EXPECT_FALSE(rt::Application::QuitRequested());
    ASSERT_TRUE(rt::DevicePanel::Instance().Trigger(velmora::AppRestart::kAction));
    EXPECT_TRUE(velmora::AppRestart::Requested());
    EXPECT_TRUE(rt::Application::QuitRequested());
}

}  // namespace

namespace {

using Args = std::vector<std::string>;

TEST(AppRestart, TheFreshRunKeepsItsArgumentsTheSwitchesAndTheTrace) {
    const velmora::AppOptions::SimSwitches switches = {{"backend", "stalls"}, {"pause", "running"}};
    // Here first holds the ending run's arguments and fresh those that the next run should get.
    const struct {
        Args first;
        Args fresh;
    } cases[] = {
        {{}, {"--append-trace", "--sim", "backend=stalls", "--sim", "pause=running"}},
        // The first run's switches give way to the panel's.
        {{"--trace", "t.jsonl", "--sim", "backend=fails", "--sim=signed-in=yes", "--headless"},
         {"--trace", "t.jsonl", "--headless", "--append-trace", "--sim", "backend=stalls", "--sim",
          "pause=running"}},
        // A second restart does not pile up flags; a value that looks like
        // an option stays a value.
        {{"--append-trace", "--data-dir", "--sim", "--trace=x"},
         {"--data-dir", "--sim", "--trace=x", "--append-trace", "--sim", "backend=stalls", "--sim",
          "pause=running"}},
    };
    for (const auto& c : cases) {
        const Args fresh = velmora::AppRestart::RelaunchArgs(c.first, switches);
        EXPECT_EQ(fresh, c.fresh);
        // Parsing the result again proves that the flags are accepted together and that the
        // switches arrive unchanged and in order.
        auto parsed = velmora::CommandLine::Parse(fresh);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_TRUE(parsed.options->appendTrace);
        EXPECT_EQ(parsed.options->simSwitches, switches);
    }
}

TEST(AppRestart, TheActionNotesThePanelsSwitchesAsTheyStandButThePause) {
    testing_support::TestWorld world;
    auto& panel = rt::DevicePanel::Instance();
    // Starts from an empty panel, since Switches() is compared below with an exact list.
    panel.Clear();
    panel.AddSwitch("backend", {"verifies", "stalls"}, "verifies", nullptr);
    rt::PauseSwitch::Register();
    velmora::AppRestart::Register();
    ASSERT_TRUE(panel.Set("backend", "stalls"));
    // Paused on purpose, so that the missing entry below means something. The pause is left out
    // when the switches are noted; RelaunchArgs passes on a pause that it is given.
    ASSERT_TRUE(panel.Set(rt::PauseSwitch::kName, rt::PauseSwitch::kPaused));
    ASSERT_TRUE(panel.Trigger(velmora::AppRestart::kAction));
    const velmora::AppOptions::SimSwitches expected = {{"backend", "stalls"}};
    EXPECT_EQ(velmora::AppRestart::Switches(), expected);
}

}  // namespace

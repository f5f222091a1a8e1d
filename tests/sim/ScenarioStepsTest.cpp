/*
 * Runs short scenario texts against the simulated phone and checks the steps that expect host
 * calls and toasts. Run parses the text and gives the steps to a runner, whose callback attaches
 * the screen, adds the phone's steps and shows one toast. Each scenario therefore starts with the
 * "Hello there" toast already made, and the tests differ only in what they expect of it.
 */
#include "sim/ScenarioSteps.h"

#include <gtest/gtest.h>

#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/Player.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "sim/Phone.h"
#include "sim/Toast.h"
#include "sim/UiThread.h"
#include "support/TestWorld.h"

namespace {

struct ScenarioStepsTest : testing::Test {
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install();
    rt::ScenarioRunner runner;

    rt::StepResult Run(const std::string& text) {
        auto parsed = rt::ScenarioParser::Parse(text);
        return runner.Run(parsed.steps, "s.scn", [&](rt::ScenarioMode, rt::ScenarioRunner& r) {
            phone->AttachScreen();
            sim::ScenarioSteps::Add(r, phone);
            rt::java::Object activity = rt::java::Player::CurrentActivity();
            // Toasts have to be made on the UI thread. The activity is captured by value because
            // the runnable runs on that other thread.
            activity.Call("runOnUiThread", rt::java::Runnable([activity] {
                              rt::java::Class(sim::Toast::ClassName)
                                  .CallStatic<rt::java::Object>("makeText", activity, "Hello there",
                                                                1)
                                  .Call("show");
                          }));
            // Without this wait the first step could look for makeText or show before the UI
            // thread has made them.
            phone->Ui().WaitIdle();
            return rt::StepResult::Ok();
        });
    }
};

TEST_F(ScenarioStepsTest, HostCallsAndToastsCanBeExpected) {
    auto result =
        Run("frames 1\n"
            "expect host-call com.brenk.vantuext.VantuActivity runOnUiThread\n"
            "expect host-call android.widget.Toast makeText com.brenk.vantuext.VantuActivity "
            "\"Hello there\" 1\n"
            "expect no-host-call com.brenk.vantuext.VantuActivity rateUs\n"
            "expect toast \"Hello there\"\n");
    EXPECT_TRUE(result.ok) << result.error;
}

TEST_F(ScenarioStepsTest, AMissingCallFailsNamingTheCallsMade) {
    auto result = Run("expect host-call android.widget.Toast cancel\n");
    // The message lists the calls to the class asked for, in order, and leaves out runOnUiThread,
    // which went to the activity.
    EXPECT_EQ(result.error,
              "s.scn:1: expected the host call android.widget.Toast cancel; calls to "
              "android.widget.Toast: makeText, show");
}

TEST_F(ScenarioStepsTest, AToastIsExpectedOnlyWhileItShows) {
    auto result = Run("advance 4\nexpect toast \"Hello there\"\n");
    EXPECT_EQ(result.error, "s.scn:2: expected the toast \"Hello there\"; found no toast");
}

}  // namespace

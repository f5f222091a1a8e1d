/*
 * Runs short scenario texts through the real parser and runner with the steps that AppSteps adds.
 * The steps read two records that SetUp fills beforehand: trace lines held by the TraceRecorder,
 * and calls to the simulated phone held by the shared CallLog. The tests cover matches as well as
 * the wording of failures, which is what a scenario's author gets to see.
 */
#include "app/AppSteps.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/TraceRecorder.h"
#include "runtime/scenario/ScenarioParser.h"
#include "runtime/scenario/ScenarioRunner.h"
#include "sim/CallLog.h"
#include "support/TestWorld.h"

namespace {

// Runs scenario text with the app's steps over a trace that holds `traced`.
class AppStepsTest : public testing::Test {
protected:
    // The runner calls the function to have the steps added to it. A text that does not parse
    // marks the test as failed but does not stop it.
    rt::StepResult Run(const std::string& text) {
        auto parsed = rt::ScenarioParser::Parse(text);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        return runner.Run(parsed.steps, "t.scn",
                          [this](rt::ScenarioMode, rt::ScenarioRunner& steps) {
                              velmora::AppSteps::Add(steps, recorder);
                              return rt::StepResult::Ok();
                          });
    }
    void SetUp() override {
        // The recorder is the stream's buffer, so it sees each line as the app would write it. The
        // same event is written twice to give the count steps a 2 to find.
        tap << R"({"kind":"session","op":"TrackEvent","eventName":"connecting","eventToken":""})"
            << '\n'
            << R"({"kind":"session","op":"TrackEvent","eventName":"connecting","eventToken":""})"
            << '\n'
            << R"({"kind":"state","component":"ConnectInfoPanel","status":"VPN Connected"})"
            << '\n';
        sim::CallLog::Instance().Record("AdSdk", "ShowInterstitial", {"[unit]"});
    }

    testing_support::TestWorld test;
    std::ostringstream out;
    // The order of these members matters: the recorder is built on out, and tap on the recorder.
    velmora::TraceRecorder recorder{out};
    std::ostream tap{&recorder};
    rt::ScenarioRunner runner;
};

TEST_F(AppStepsTest, TraceStepsMatchKindAndFields) {
    // After the kind come pairs of field name and value, and the quotes keep a value with a space
    // whole. A count of 0 passes when nothing matches.
    EXPECT_TRUE(Run("expect trace state status \"VPN Connected\"\n"
                    "expect trace-count session 2 op TrackEvent eventName connecting\n"
                    "expect trace-count session 0 eventName interstital\n")
                    .ok);
}

TEST_F(AppStepsTest, TraceStepsSayWhatTheyFound) {
    // Two such events were recorded, so asking for 1 must fail and report the real number.
    auto result = Run("expect trace-count session 1 eventName connecting\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("found 2"), std::string::npos) << result.error;
    result = Run("expect trace state status \"VPN Connecting...\"\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("found none"), std::string::npos) << result.error;
}

TEST_F(AppStepsTest, HostCallStepsReadTheSimulatedPhonesRecord) {
    // Without arguments the step accepts the recorded call whatever it was given; with them, they
    // must match too.
    EXPECT_TRUE(Run("expect host-call AdSdk ShowInterstitial\n"
                    "expect host-call AdSdk ShowInterstitial [unit]\n"
                    "expect host-calls AdSdk ShowInterstitial 1\n"
                    "expect host-calls AdSdk ShowBanner 0\n")
                    .ok);
    // The call was made, but with [unit], so the message must differ from that for a call never
    // made.
    auto result = Run("expect host-call AdSdk ShowInterstitial other\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("with other arguments"), std::string::npos) << result.error;
}

TEST_F(AppStepsTest, ConnectStateNeedsTheConnectionScreen) {
    // Collected is a known state name, so the step gets as far as looking for the screen, which
    // this world does not have.
    auto result = Run("expect connect-state Collected\n");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("not shown"), std::string::npos) << result.error;
}

TEST_F(AppStepsTest, MalformedStepsGiveTheirUsage) {
    // In turn: no kind, a field without a value, a count that is no number, a negative count, an
    // unknown state and a missing call name.
    for (const char* step :
         {"expect trace\n", "expect trace session op\n", "expect trace-count session x\n",
          "expect host-calls AdSdk ShowBanner -1\n", "expect connect-state Connected\n",
          "expect host-call AdSdk\n"}) {
        auto result = Run(step);
        EXPECT_FALSE(result.ok) << step;
        EXPECT_NE(result.error.find("usage"), std::string::npos) << step << result.error;
    }
}

}  // namespace

/*
 * Runs the shake calls of ExtendTool against an in-process Java machine, so no device is needed.
 * The fixture registers a player class whose activity field yields a recording object, and DoShake
 * reads that field and then calls the vibrate method on the result. Tests compare the recorded
 * calls and count the field reads to show when the activity is fetched and when it is reused. The
 * machine must be installed before the first shake.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Player.h"
#include "support/LogCapture.h"
#include "util/ExtendTool.h"

namespace velmora {
namespace {

using rt::java::Args;
using rt::java::JavaType;
using rt::java::Value;

// A machine whose player class hands out an activity that records its
// vibration calls; the activity can be left out to model a missing one.
struct ExtendToolShake : testing::Test {
    std::shared_ptr<rt::java::InProcessVirtualMachine> machine =
        std::make_shared<rt::java::InProcessVirtualMachine>();
    // Host calls in the order they arrived, with arguments written out as text so one comparison
    // covers method, values and order.
    std::vector<std::string> calls;
    // Counts reads of the static field, including those that yield null. This tells a kept
    // activity from one fetched again.
    int activityReads = 0;

    void InstallPlayer(bool withActivity) {
        auto activity = std::make_shared<rt::java::InProcessObject>("test.Activity");
        activity->DefineMethod(
            "DoVibrate",
            {{JavaType::Long, JavaType::Long, JavaType::Boolean}, [this](const Args& a) {
                 calls.push_back("DoVibrate " + std::to_string(std::get<int64_t>(a[0])) + " " +
                                 std::to_string(std::get<int64_t>(a[1])) + " " +
                                 (std::get<bool>(a[2]) ? "true" : "false"));
                 return Value();
             }});
        activity->DefineMethod("CancelVibrate", {{}, [this](const Args&) {
                                                     calls.push_back("CancelVibrate");
                                                     return Value();
                                                 }});
        machine->RegisterClass(
            {rt::java::Player::ClassName,
             {},
             {{rt::java::Player::CurrentActivityField, [this, activity, withActivity] {
                   // Counted before the choice, so a missing activity still shows up as an attempt
                   // to fetch it.
                   ++activityReads;
                   return withActivity ? Value(rt::java::ObjectRef(activity)) : Value();
               }}}});
        rt::java::VirtualMachine::Install(machine);
    }
};

TEST_F(ExtendToolShake, CancelBeforeAnyShakeMakesNoHostCall) {
    InstallPlayer(true);
    ExtendTool::CancelShake(nullptr);
    EXPECT_TRUE(calls.empty());
    // Cancelling does not fetch the activity by itself; with none kept it does nothing.
    EXPECT_EQ(activityReads, 0);
}

TEST_F(ExtendToolShake, ShakePassesLongsAndBooleanAndKeepsTheActivity) {
    InstallPlayer(true);
    // 5000000000 is above the 32-bit limit of 2147483647, so a narrowed argument would show up in
    // the recorded text.
    ExtendTool::DoShake(nullptr, 5000000000LL, 300, true);
    ExtendTool::DoShake(nullptr, 0, 100, false);
    ExtendTool::CancelShake(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"DoVibrate 5000000000 300 true",
                                               "DoVibrate 0 100 false", "CancelVibrate"}));
    // Three host calls share one read. The count also requires that an activity kept by an earlier
    // test is not reused after a new machine is installed.
    EXPECT_EQ(activityReads, 1);
}

TEST_F(ExtendToolShake, MissingActivityIsLoggedAndFetchedAgainNextTime) {
    InstallPlayer(false);
    testing_support::LogCapture log;
    ExtendTool::DoShake(nullptr, 1, 2, false);
    ExtendTool::CancelShake(nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("Do Shake Class Null"));
    ExtendTool::DoShake(nullptr, 1, 2, false);
    // Two shakes give two reads: a null result is not remembered, and the cancel in between adds
    // none.
    EXPECT_EQ(activityReads, 2);
}

TEST_F(ExtendToolShake, WithoutAPlayerClassTheShakeIsLoggedOnly) {
    // Installed without registering a class, so the lookup of the class itself fails. DoShake must
    // swallow that failure and log the same message as for a null activity.
    rt::java::VirtualMachine::Install(machine);
    testing_support::LogCapture log;
    EXPECT_NO_THROW(ExtendTool::DoShake(nullptr, 1, 2, true));
    EXPECT_TRUE(log.Contains("Do Shake Class Null"));
}

// The activity exists here but defines no methods. Failing to find the activity is only logged,
// whereas a failure of the call on it is passed on as JavaException.
TEST_F(ExtendToolShake, ErrorsOfTheVibrateCallReachTheCaller) {
    auto activity = std::make_shared<rt::java::InProcessObject>("test.Activity");
    machine->RegisterClass(
        {rt::java::Player::ClassName, {}, {{rt::java::Player::CurrentActivityField, [activity] {
                                                return Value(rt::java::ObjectRef(activity));
                                            }}}});
    rt::java::VirtualMachine::Install(machine);
    EXPECT_THROW(ExtendTool::DoShake(nullptr, 1, 2, true), rt::java::JavaException);
}

}  // namespace
}  // namespace velmora

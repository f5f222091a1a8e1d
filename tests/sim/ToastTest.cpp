/*
 * Checks the thread and timing rules of toasts: they are made on the UI thread, and show one after
 * another, each for its own duration. The tests make them through Java calls, then run frames or
 * virtual time on the main thread and read the phone's current toast and history. The suite runs
 * on both Java machines.
 */
#include "sim/Toast.h"

#include <gtest/gtest.h>

#include "runtime/core/Trace.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Player.h"
#include "sim/CallLog.h"
#include "sim/Phone.h"
#include "support/PhoneMachines.h"
#include "support/TestWorld.h"

namespace {

struct ToastTest : testing::TestWithParam<sim::PhoneJava::Kind> {
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install(testing_support::PhoneOn(GetParam()));
    ToastTest() { phone->AttachScreen(); }

    // Makes and shows a toast the way Android code does, on the UI thread.
    void ToastOnUiThread(const std::string& text, int32_t duration) {
        rt::java::Object activity = rt::java::Player::CurrentActivity();
        activity.Call("runOnUiThread", rt::java::Runnable([activity, text, duration] {
                          rt::java::Class toast(sim::Toast::ClassName);
                          toast.CallStatic<rt::java::Object>("makeText", activity, text, duration)
                              .Call("show");
                      }));
        // Returns only once the UI thread is done, so toasts made by successive calls keep their
        // order.
        phone->WaitUiIdle();
    }
};

TEST_P(ToastTest, OffTheUiThreadAToastCannotBeMade) {
    rt::java::Class toast(sim::Toast::ClassName);
    try {
        toast.CallStatic<rt::java::Object>("makeText", rt::java::Player::CurrentActivity(), "hi",
                                           1);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test.
        FAIL() << "made on the main thread";
    } catch (const rt::java::JavaException& e) {
        EXPECT_EQ(e.JavaClass(), "java.lang.RuntimeException");
    }
}

TEST_P(ToastTest, ToastsShowInTurnEachForItsDuration) {
    ToastOnUiThread("long", sim::Toast::LENGTH_LONG);
    ToastOnUiThread("short", sim::Toast::LENGTH_SHORT);
    world.Frames(1);
    EXPECT_EQ(phone->Toasts().Current()->text, "long");
    // The extra 0.05 seconds takes the clock past the end of the toast, so the check does not sit
    // on the exact boundary.
    world.Advance(sim::Toast::LongSeconds + 0.05);
    EXPECT_EQ(phone->Toasts().Current()->text, "short");
    world.Advance(sim::Toast::ShortSeconds + 0.05);
    EXPECT_FALSE(phone->Toasts().Current());
    // The history keeps toasts that no longer show.
    EXPECT_EQ(phone->Toasts().History().size(), 2u);
}

TEST_P(ToastTest, CallsOnTheUiThreadAreRecordedAsSuchAndTracedFromTheMainThread) {
    std::vector<std::string> traced;
    rt::Trace::SetSink([&](const nlohmann::ordered_json& event) {
        if (event["kind"] == "host-call")
            traced.push_back(event["method"]);
    });
    ToastOnUiThread("x", sim::Toast::LENGTH_LONG);
    // By now makeText and show have run, but calls made on the UI thread reach the trace only when
    // the main thread runs a frame.
    EXPECT_EQ(traced, std::vector<std::string>{"runOnUiThread"});
    world.Frames(1);
    rt::Trace::SetSink(nullptr);
    EXPECT_EQ(traced, (std::vector<std::string>{"runOnUiThread", "makeText", "show"}));
    auto calls = sim::CallLog::Instance().Calls();
    // Index 1 is makeText, the first call made inside the runnable; index 0 is runOnUiThread.
    EXPECT_EQ(calls.at(1).thread, "ui");
}

VELMORA_ON_BOTH_MACHINES(ToastTest);

}  // namespace

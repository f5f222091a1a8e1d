/*
 * Checks coroutines that a component starts and the world resumes frame by frame. The Waiter's
 * coroutines append to marks as they go, so its length and values show how far a task got and
 * when. The tests cover waits for time, for a condition, for another task and for an object with
 * IsDone, and the ways a task ends early: deactivation, destruction, StopCoroutine and an
 * exception. Time is virtual, at sixty frames a second.
 */
#include "runtime/core/Task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// Has no base class from the runtime: IsDone is all that lets a task await it.
struct Done {
    bool done = false;
    bool IsDone() const { return done; }
};

class Waiter : public rt::Component {
public:
    std::vector<double> marks;
    bool flag = false;
    Done request;

    rt::Task WaitTwice() {
        marks.push_back(rt::Time::RunningTimeExact());
        co_await rt::WaitForSeconds(0.5f);
        marks.push_back(rt::Time::RunningTimeExact());
        co_await rt::WaitUntil([this] { return flag; });
        marks.push_back(rt::Time::RunningTimeExact());
    }
    rt::Task Inner() {
        co_await rt::WaitForSeconds(1.0f);
        marks.push_back(1);
    }
    rt::Task Outer() {
        co_await Inner();
        marks.push_back(2);
    }
    rt::Task Throws() {
        co_await rt::NextFrame();
        throw rt::FormatError("bad");
    }
    rt::Task WaitsForRequest() {
        co_await request;
        marks.push_back(42);
    }
};

class TaskTest : public ::testing::Test {
protected:
    // Declared before waiter because members are built in order, and the waiter's object is
    // created in this world.
    testing_support::TestWorld test;
    Waiter& waiter = rt::GameObject::Create("w").AddComponent<Waiter>();
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitThenResumesAtTheDueFrame) {
    waiter.StartCoroutine(waiter.WaitTwice());
    ASSERT_EQ(waiter.marks.size(), 1u);
    // The first mark was made inside StartCoroutine. Half a second is 30 frames of 1/60, so 29
    // leave the wait unfinished and the next one ends it.
    test.Frames(29);
    EXPECT_EQ(waiter.marks.size(), 1u);
    test.Frames(1);
    ASSERT_EQ(waiter.marks.size(), 2u);
    EXPECT_NEAR(waiter.marks[1], 0.5, 1e-9);
    test.Frames(10);
    EXPECT_EQ(waiter.marks.size(), 2u);
    waiter.flag = true;
    test.Frames(1);
    EXPECT_EQ(waiter.marks.size(), 3u);
}

TEST_F(TaskTest, AwaitingATaskRunsItToItsEnd) {
    waiter.StartCoroutine(waiter.Outer());
    // Inner needs one second, so nothing is marked at 0.9. By 1.1 it has ended and Outer has gone
    // on, in that order.
    test.Advance(0.9);
    EXPECT_TRUE(waiter.marks.empty());
    test.Advance(0.2);
    EXPECT_EQ(waiter.marks, (std::vector<double>{1, 2}));
}

TEST_F(TaskTest, AnIdleWorldIsQuietUntilTheEarliestTimedWait) {
    rt::World& world = rt::World::Current();
    test.PresentEachFrame();
    test.Frames(2);
    EXPECT_TRUE(std::isinf(world.QuietFor()));

    const double outerEnds = rt::Time::RunningTimeExact() + 1.0;
    waiter.StartCoroutine(waiter.Outer());  // one second, inside an awaited task
    test.Frames(1);
    // One frame of the second has passed, so 59/60 remain. The wait belongs to Inner, so the world
    // has to see it through the Outer that awaits it.
    EXPECT_NEAR(world.QuietFor(), 1.0 - 1.0 / 60, 1e-5);
    waiter.StartCoroutine(waiter.WaitTwice());
    test.Frames(1);
    // The nearer of the two waits counts: WaitTwice has about 0.48 seconds left, Outer about 0.97.
    EXPECT_NEAR(world.QuietFor(), 0.5 - 1.0 / 60, 1e-5);
    test.Advance(0.5 - 1.0 / 60);  // the frame that resumes it did something
    ASSERT_EQ(waiter.marks.size(), 2u);
    EXPECT_EQ(world.QuietFor(), 0.0);
    test.Frames(1);  // now it checks its condition every frame
    EXPECT_EQ(world.QuietFor(), 0.0);
    waiter.flag = true;
    // The first frame sees the flag and ends WaitTwice, which counts as activity; the second does
    // nothing, so Outer's wait decides the quiet time again.
    test.Frames(2);
    EXPECT_EQ(waiter.marks.size(), 3u);
    EXPECT_NEAR(world.QuietFor(), outerEnds - rt::Time::RunningTimeExact(), 1e-5);
    test.Advance(1.0);
    EXPECT_TRUE(std::isinf(world.QuietFor()));
    world.RequestRedraw();
    EXPECT_EQ(world.QuietFor(), 0.0);
}

TEST_F(TaskTest, DeactivatingTheObjectStopsItsTasksForGood) {
    waiter.StartCoroutine(waiter.WaitTwice());
    waiter.GameObject().SetActive(false);
    // Long enough for the half-second wait to have ended. Neither activating the object again nor
    // the true flag brings the task back, so only the mark made at the start remains.
    test.Advance(1.0);
    waiter.GameObject().SetActive(true);
    waiter.flag = true;
    test.Advance(1.0);
    EXPECT_EQ(waiter.marks.size(), 1u);
}

TEST_F(TaskTest, StopCoroutineEndsOnlyThatTask) {
    auto first = waiter.StartCoroutine(waiter.WaitTwice());
    waiter.StartCoroutine(waiter.Outer());
    waiter.StopCoroutine(first);
    test.Advance(1.1);
    // The 0 is the running time WaitTwice marked before it was stopped; 1 and 2 come from the
    // other task, which went on.
    EXPECT_EQ(waiter.marks, (std::vector<double>{0, 1, 2}));
}

TEST_F(TaskTest, DestroyingTheComponentEndsItsTasks) {
    waiter.StartCoroutine(waiter.Outer());
    rt::Destroy(waiter.GameObject());
    test.Advance(2.0);
    EXPECT_EQ(test.World().Objects().size(), 0u);
}

TEST_F(TaskTest, AnExceptionEndsTheTaskWithAnErrorLine) {
    // Set up before the task starts, so that the line written when it throws in a later frame is
    // caught.
    testing_support::LogCapture log;
    waiter.StartCoroutine(waiter.Throws());
    test.Frames(3);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("bad"), std::string::npos);
}

TEST_F(TaskTest, WaitsForAnythingThatSaysItIsDone) {
    waiter.StartCoroutine(waiter.WaitsForRequest());
    test.Frames(5);
    EXPECT_TRUE(waiter.marks.empty());
    waiter.request.done = true;
    test.Frames(1);
    EXPECT_EQ(waiter.marks, (std::vector<double>{42}));
}

TEST_F(TaskTest, StartingOnAnInactiveObjectIsRefused) {
    waiter.GameObject().SetActive(false);
    // WaitTwice() is called here, yet nothing is marked: making a task does not run its body, and
    // a refused start leaves it unrun.
    EXPECT_FALSE(waiter.StartCoroutine(waiter.WaitTwice()));
    EXPECT_TRUE(waiter.marks.empty());
}

}  // namespace

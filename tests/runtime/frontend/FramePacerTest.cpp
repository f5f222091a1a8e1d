/*
 * Checks how long the pacer sleeps at the end of a frame, on a fake clock with a frame length of
 * 0.016 s. A test adds a frame's work to the clock and calls EndFrame, which sleeps through the
 * fake and so moves the same clock on; the recorded sleeps show the schedule.
 */
#include "runtime/frontend/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A clock that moves only by the pacer's sleeps and the frames' own work.
struct FakeTime {
    double now = 0.0;
    std::vector<double> sleeps;
    // The callbacks capture this, so the FakeTime must stay in place and outlive its pacer.
    rt::FramePacer Pacer() {
        return rt::FramePacer([this] { return now; },
                              [this](double s) {
                                  sleeps.push_back(s);
                                  now += s;
                              },
                              0.016);
    }
};

TEST(FramePacer, SleepsForTheRestOfAShortFrame) {
    FakeTime time;
    auto pacer = time.Pacer();
    time.now += 0.001;
    pacer.EndFrame(false);
    time.now += 0.004;
    pacer.EndFrame(false);
    ASSERT_EQ(time.sleeps.size(), 2u);
    EXPECT_NEAR(time.sleeps[0], 0.015, 1e-9);
    EXPECT_NEAR(time.sleeps[1], 0.012, 1e-9);
}

TEST(FramePacer, ALateFrameRestartsTheScheduleInsteadOfRushing) {
    FakeTime time;
    auto pacer = time.Pacer();
    // The frame was due at 0.016 and ends at 0.050, so there is no sleep and the next is due at
    // 0.066, not 0.032. At 0.052 that leaves 0.014.
    time.now += 0.050;
    pacer.EndFrame(false);
    time.now += 0.002;
    pacer.EndFrame(false);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 0.014, 1e-9);
}

TEST(FramePacer, VSyncThatWaitedPacesTheFrameButOneThatDidNotIsTopped) {
    FakeTime time;
    auto pacer = time.Pacer();
    time.now += 0.012;  // the present waited for the display
    pacer.EndFrame(true);
    EXPECT_TRUE(time.sleeps.empty());
    time.now += 0.001;  // a display that does not wait
    // The last frame ended at 0.012, so this one is due at 0.028; at 0.013 the sleep tops it up by
    // 0.015.
    pacer.EndFrame(true);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 0.015, 1e-9);
}

TEST(FramePacer, AnIdleFrameSleepsUntilDueAndAnEarlyWakeStartsTheNextFrameThen) {
    FakeTime time;
    auto pacer = time.Pacer();
    time.now += 0.002;
    pacer.EndFrame(false, 0.5);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 0.498, 1e-9);

    // Input ends the next sleep after 0.1 s; the frame after it is paced
    // from then, not from the sleep's planned end.
    rt::FramePacer early([&time] { return time.now; },
                         [&time](double s) {
                             time.sleeps.push_back(s);
                             time.now += std::min(s, 0.1);
                         },
                         0.016);
    // Asks for 2.0 s but wakes after 0.1 s.
    early.EndFrame(false, 2.0);
    time.now += 0.001;
    early.EndFrame(false);
    ASSERT_EQ(time.sleeps.size(), 3u);
    EXPECT_NEAR(time.sleeps[2], 0.015, 1e-9);
}

TEST(FramePacer, ASceneChangeStartsTheNextFrameAtOnce) {
    FakeTime time;
    auto pacer = time.Pacer();
    time.now += 0.010;
    // The schedule restarts at 0.010, so the next frame is due at 0.026 and at 0.014 has 0.012
    // left.
    pacer.StartNextAtOnce();
    time.now += 0.004;
    pacer.EndFrame(false);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 0.012, 1e-9);
}

}  // namespace

/*
 * Checks that a vibration pattern shakes the screen while it lasts and leaves the offset at zero
 * afterwards, with times passed in by hand.
 */
#include "sim/Vibrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/platform/Screen.h"
#include "support/TestWorld.h"

namespace {

TEST(Vibrator, ShakesTheFrameForThePatternsWholeLengthThenPutsItBack) {
    testing_support::TestWorld world;
    sim::Vibrator vibrator;
    // Timings are in milliseconds: 0 + 80 + 120 + 80 = 280, or 0.28 seconds.
    EXPECT_DOUBLE_EQ(sim::Vibrator::Length({0, 80, 120, 80}), 0.28);
    vibrator.Vibrate({0, 80, 120, 80}, 10.0);
    // The pattern runs from 10.0 to 10.28. The sample at 10.1 falls in the 120 ms entry, and the
    // shake must go on there too.
    for (double t : {10.0, 10.1, 10.2, 10.279}) {
        vibrator.Tick(t);
        EXPECT_TRUE(vibrator.Active()) << t;
        EXPECT_NE(rt::Screen::ShakeOffset(), 0.0f) << t;
        EXPECT_LE(std::abs(rt::Screen::ShakeOffset()), sim::Vibrator::kShakeUnits) << t;
    }
    vibrator.Tick(10.28);
    EXPECT_FALSE(vibrator.Active());
    EXPECT_EQ(rt::Screen::ShakeOffset(), 0.0f);
}

TEST(Vibrator, APatternOfNoLengthDoesNotShake) {
    testing_support::TestWorld world;
    sim::Vibrator vibrator;
    // An empty list and a sum below zero both count as no length.
    for (const auto& timings : {std::vector<int64_t>{}, std::vector<int64_t>{0, -50}}) {
        vibrator.Vibrate(timings, 1.0);
        vibrator.Tick(1.0);
        EXPECT_FALSE(vibrator.Active());
        EXPECT_EQ(rt::Screen::ShakeOffset(), 0.0f);
    }
}

}  // namespace

/*
 * Checks that Timew measures real time from one frame to the next, keeping the result in the
 * static DeltaTime and the last reading in lastTime.
 */
#include "util/Timew.h"

#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "support/TestWorld.h"

namespace {

using velmora::Timew;

TEST(Timew, MeasuresRealTimeBetweenFrames) {
    testing_support::TestWorld world;
    // Time passes before the component exists, so the first delta must exceed two seconds.
    world.Advance(2.0);
    Timew& timew = rt::GameObject::Create("Clock").AddComponent<Timew>();
    world.Frames(1);
    // The first frame measures everything since start-up.
    EXPECT_NEAR(Timew::DeltaTime, rt::Time::RealtimeSinceStartup(), 1e-6);
    EXPECT_GT(Timew::DeltaTime, 2.0f);
    EXPECT_FLOAT_EQ(timew.lastTime, rt::Time::RealtimeSinceStartup());
    world.Frames(1);
    EXPECT_NEAR(Timew::DeltaTime, 1.0 / 60.0, 1e-5);
}

}  // namespace

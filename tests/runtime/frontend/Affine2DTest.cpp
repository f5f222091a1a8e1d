/*
 * Checks a 2D transform that turns and scales around a pivot, on a screen whose y grows downwards,
 * and its inverse.
 */
#include "runtime/frontend/Affine2D.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Affine2D, AboutTurnsCounterClockwiseOnTheScreenAroundThePivot) {
    auto turn = rt::Affine2D::About({100, 100}, std::numbers::pi_v<float> / 2, {2, 2});
    glm::vec2 p = turn.Apply({110, 100});  // right of the pivot
    EXPECT_NEAR(p.x, 100, 1e-4);
    EXPECT_NEAR(p.y, 80, 1e-4);  // above it, twice as far
    glm::vec2 back = turn.Inverse()->Apply(p);
    EXPECT_NEAR(back.x, 110, 1e-4);
    EXPECT_NEAR(back.y, 100, 1e-4);
}

TEST(Affine2D, AZeroScaleHasNoInverse) {
    // Scaling x by 0 puts all points on one line, which cannot be undone, so the result is empty.
    EXPECT_FALSE(rt::Affine2D::Scale({0, 1}).Inverse());
}

}  // namespace

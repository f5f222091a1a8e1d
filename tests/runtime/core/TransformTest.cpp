/*
 * Checks how a transform turns Euler angles in degrees into a rotation and reads them back. The
 * first test fixes the order and direction of the turns by where they take single axes; the others
 * set angles, read them and compare either angles or rotations. Rotations are compared where
 * several angle triples mean the same turn, as with a pitch beyond 90 degrees.
 */
#include "runtime/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << what << ", component " << i;
}

// Angles compare on the circle, so 359.9999 matches 0.
float AngleGap(float a, float b) {
    // fmod drops full turns, then the shorter way round is taken: 350 and 10 differ by 340, which
    // gives 20.
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Same rotation: the two take every axis to the same place.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    // Comparing the quaternions' components would not do, since q and -q are the same rotation.
    for (glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        ExpectVec(a * axis, b * axis, "axis image");
}

class TransformTest : public ::testing::Test {
protected:
    testing_support::TestWorld test;
    rt::Transform& transform = rt::GameObject::Create("t").GetTransform();
};

TEST_F(TransformTest, EulerAnglesTurnZThenXThenY) {
    struct Case {
        glm::vec3 angles, from, to;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // positive pitch looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll turns right to up
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // roll first, so yaw leaves up alone
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // roll to up, then pitch to forward
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // pitch up to forward, yaw to the right
    };
    for (const Case& c : cases) {
        transform.SetLocalEulerAngles(c.angles);
        ExpectVec(transform.LocalRotation() * c.from, c.to, "turned vector");
    }
}

TEST_F(TransformTest, EulerAnglesReadBackAsSetInTheCircle) {
    // Pitch stays short of 90 degrees either way, where yaw and roll are still distinct, so the
    // angles themselves can be compared.
    for (float x : {-80.0f, -30.0f, 0.0f, 45.0f, 89.0f})
        for (float y : {0.0f, 90.0f, 200.0f, 330.0f})
            for (float z : {0.0f, 15.0f, 180.0f, 300.0f}) {
                transform.SetLocalEulerAngles({x, y, z});
                glm::vec3 read = transform.LocalEulerAngles();
                // Angles read back lie from 0 up to but not including 360, so a pitch of -80 is
                // expected as 280.
                glm::vec3 expected(x < 0 ? x + 360 : x, y, z);
                for (int i = 0; i < 3; ++i) {
                    EXPECT_LT(AngleGap(read[i], expected[i]), 1e-2f)
                        << "(" << x << ", " << y << ", " << z << ") component " << i;
                    EXPECT_GE(read[i], 0.0f);
                    EXPECT_LT(read[i], 360.0f);
                }
            }
}

TEST_F(TransformTest, EulerAnglesOutsideTheCanonicalRangeKeepTheRotation) {
    // These angles may read back as other numbers for the same turn, so only the rotation after a
    // round trip has to match.
    for (glm::vec3 angles : {glm::vec3(120, 30, 10), glm::vec3(-200, 400, -45),
                             glm::vec3(90, 30, 40), glm::vec3(-90, 10, 70)}) {
        transform.SetLocalEulerAngles(angles);
        glm::quat set = transform.LocalRotation();
        transform.SetLocalEulerAngles(transform.LocalEulerAngles());
        ExpectSameRotation(transform.LocalRotation(), set);
    }
}

TEST_F(TransformTest, StraightUpOrDownPutsTheRollInYaw) {
    // At a pitch of 90, yaw and roll turn about the same line and only their combination counts.
    // Reading gives all of it to yaw and leaves roll at exactly 0.
    transform.SetLocalEulerAngles({90, 30, 40});
    glm::vec3 read = transform.LocalEulerAngles();
    EXPECT_NEAR(read.x, 90.0f, 1e-2f);
    EXPECT_EQ(read.z, 0.0f);
}

}  // namespace

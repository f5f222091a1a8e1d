/*
 * Checks the direction, angle, layer and component helpers of ExtendTool. Angles are in degrees
 * with x as pitch, y as yaw and z as roll, and the zero angle faces +z. Float results are compared
 * within a tolerance, and angles by their distance on the circle, while simple wrapping is
 * compared exactly. The angle helpers are also held against the rotation code of rt::Transform, so
 * both must keep the same order of rotations. Tests on game objects first set up a TestWorld.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "support/TestWorld.h"
#include "util/ExtendTool.h"

namespace velmora {
namespace {

constexpr float kTolerance = 1e-4f;

// Angles compare on the circle, so 359.99997 matches 0.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    // Takes the shorter way round: 359 and 1 differ by 358, so the gap is 360 - 358 = 2.
    return std::min(d, 360.0f - d);
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << "component " << i;
}

void ExpectAngles(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(AngleGap(actual[i], expected[i]), kTolerance)
            << "component " << i << ": " << actual[i];
        // The gap alone would accept -90 for 270 or 360 for 0, so the half-open range [0, 360) is
        // checked separately.
        EXPECT_GE(actual[i], 0.0f);
        EXPECT_LT(actual[i], 360.0f);
    }
}

// Pairs an angle with a direction. The tables are read from angle to forward in one test and from
// forward to angle in another.
struct AngleCase {
    glm::vec3 angle;
    glm::vec3 forward;
};

TEST(ExtendToolAngles, AngleToForwardFollowsTheAxes) {
    // Positive pitch looks down: 90 about x gives -y, and -90 gives +y. Positive yaw turns from +z
    // toward +x.
    const AngleCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},   {{-90, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}},  {{0, 180, 0}, {0, 0, -1}}, {{0, 0, 90}, {0, 0, 1}},
        {{0, -90, 0}, {-1, 0, 0}},
    };
    for (const AngleCase& c : cases)
        ExpectVec(ExtendTool::AngleToForward(c.angle), c.forward);
}

TEST(ExtendToolAngles, RollIsAppliedBeforePitchAndYaw) {
    // Roll about z must not move the forward axis, whatever pitch and yaw follow.
    ExpectVec(ExtendTool::AngleToForward({-45, 90, 30}), ExtendTool::AngleToForward({-45, 90, 0}));
    // At pitch -45 and yaw 90 the height is sin 45 and the level part, cos 45, points along +x.
    // Both are the square root of 0.5, about 0.707.
    const float h = std::sqrt(0.5f);
    ExpectVec(ExtendTool::AngleToForward({-45, 90, 0}), {h, h, 0});
}

TEST(ExtendToolAngles, ForwardToAngleReadsBackInTheCircle) {
    // Length does not matter, so (0, 0, 5) and (0, -3, 0) work like unit vectors. Straight up and
    // down have no defined yaw and report 0. In the last row the level parts are equal, giving yaw
    // 45, and the height 0.707 gives pitch -45, reported as 315.
    const AngleCase cases[] = {
        {{0, 90, 0}, {1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}},
        {{0, 270, 0}, {-1, 0, 0}},
        {{0, 0, 0}, {0, 0, 5}},
        {{270, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -3, 0}},
        {{315, 45, 0}, {0.5f, std::sqrt(0.5f), 0.5f}},
    };
    for (const AngleCase& c : cases)
        ExpectAngles(ExtendTool::ForwardToAngle(c.forward), c.angle);
}

TEST(ExtendToolAngles, ForwardToAngleReturnsANearZeroVectorItself) {
    EXPECT_EQ(ExtendTool::ForwardToAngle({0, 0, 0}), glm::vec3(0, 0, 0));
    // Exact equality shows that the short input comes back unchanged. A caller gets a direction
    // here, not an angle.
    EXPECT_EQ(ExtendTool::ForwardToAngle({0, 0, 0.000001f}), glm::vec3(0, 0, 0.000001f));
}

TEST(ExtendToolAngles, ForwardAndAngleRoundTrip) {
    // Pitch stops at 80 either way because yaw is lost at 90. Directions are compared instead of
    // angles, since a pitch of -80 reads back as 280.
    for (float pitch = -80; pitch <= 80; pitch += 20)
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const glm::vec3 forward = ExtendTool::AngleToForward({pitch, yaw, 0});
            ExpectVec(ExtendTool::AngleToForward(ExtendTool::ForwardToAngle(forward)), forward);
        }
}

TEST(ExtendToolAngles, AgreesWithTheTransformsEulerAngles) {
    for (glm::vec3 angle : {glm::vec3(0, 90, 0), glm::vec3(-45, 90, 30), glm::vec3(30, 200, 0),
                            glm::vec3(315, 45, 0), glm::vec3(80, 330, 0)}) {
        // Rotating +z by the transform's own quaternion gives the reference direction, independent
        // of AngleToForward.
        const glm::vec3 forward = rt::Transform::EulerToRotation(angle) * glm::vec3(0, 0, 1);
        ExpectVec(ExtendTool::AngleToForward(angle), forward);
        // Without roll, the angles read back from the forward are the transform's own.
        if (angle.z == 0.0f)
            ExpectAngles(ExtendTool::ForwardToAngle(forward),
                         rt::Transform::RotationToEuler(rt::Transform::EulerToRotation(angle)));
    }
}

TEST(ExtendToolAngles, ForwardRotateAngleNormalisesTheAxis) {
    // Axes of length 2 and 3 must turn the vector by the same angle as unit axes, without scaling
    // the result.
    ExpectVec(ExtendTool::ForwardRotateAngle({0, 0, 1}, 90, {0, 2, 0}), {1, 0, 0});
    ExpectVec(ExtendTool::ForwardRotateAngle({1, 0, 0}, 90, {0, 1, 0}), {0, 0, -1});
    ExpectVec(ExtendTool::ForwardRotateAngle({0, 0, 1}, -90, {3, 0, 0}), {0, 1, 0});
}

TEST(ExtendToolAngles, WrappingAddsOrSubtractsOnce) {
    // Only values above 180 change, and 360 is subtracted once: 540 becomes 180, while 180 and
    // -200 stay.
    EXPECT_EQ(ExtendTool::AngleBetween180({181, 180, 360}), glm::vec3(-179, 180, 0));
    EXPECT_EQ(ExtendTool::AngleBetween180({270, 540, -200}), glm::vec3(-90, 180, -200));
    EXPECT_EQ(ExtendTool::AngleTo360({-1, 0, 359}), glm::vec3(359, 0, 359));
    // Only negative values change, by adding 360 once. Thus -400 becomes -40 and 720 stays, so
    // inputs further out do not end up within the circle.
    EXPECT_EQ(ExtendTool::AngleTo360({-90, -400, 720}), glm::vec3(270, -40, 720));
}

// An empty component type of its own, so that the counts and lookups below cannot match anything
// else on the object.
class Marker : public rt::Component {};

TEST(ExtendToolObjects, ChangeLayerReachesInactiveDescendants) {
    testing_support::TestWorld world;
    rt::GameObject& root = rt::GameObject::Create("Root");
    rt::GameObject& child = rt::GameObject::Create("Child", &root);
    rt::GameObject& grandchild = rt::GameObject::Create("Grandchild", &child);
    rt::GameObject& other = rt::GameObject::Create("Other");
    // Inactive objects are easily left out of a search through children, so both levels are
    // switched off before the layer changes.
    child.SetActive(false);
    grandchild.SetActive(false);
    ExtendTool::ChangeLayer(&root, 5);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(child.Layer(), 5);
    EXPECT_EQ(grandchild.Layer(), 5);
    EXPECT_EQ(other.Layer(), 0);
}

TEST(ExtendToolObjects, AddMissingComponentAddsOnlyOnce) {
    testing_support::TestWorld world;
    rt::GameObject& object = rt::GameObject::Create("Holder");
    Marker& first = ExtendTool::AddMissingComponent<Marker>(&object);
    Marker& second = ExtendTool::AddMissingComponent<Marker>(&object);
    // The same address proves that the second call returned the existing component, and the count
    // below rules out a hidden duplicate.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
}

TEST(ExtendToolObjects, AddMissingComponentReplacesADestroyedOne) {
    testing_support::TestWorld world;
    rt::GameObject& object = rt::GameObject::Create("Holder");
    Marker& old = object.AddComponent<Marker>();
    rt::Destroy(old);
    // No frame runs after Destroy, so the old component must count as missing at once. Its address
    // is only compared, never read through.
    Marker& fresh = ExtendTool::AddMissingComponent<Marker>(&object);
    EXPECT_NE(&fresh, &old);
}

TEST(ExtendToolObjects, NullOrDestroyedObjectIsANullReference) {
    testing_support::TestWorld world;
    rt::Ref<rt::GameObject> gone = rt::GameObject::Create("Gone");
    rt::Destroy(*gone);
    // The frame lets the destruction finish while the Ref is still held. Such a Ref must be
    // treated like nullptr by both helpers.
    world.Frames(1);
    EXPECT_THROW(ExtendTool::ChangeLayer(nullptr, 1), rt::NullReferenceError);
    EXPECT_THROW(ExtendTool::ChangeLayer(gone, 1), rt::NullReferenceError);
    EXPECT_THROW(ExtendTool::AddMissingComponent<Marker>(nullptr), rt::NullReferenceError);
    EXPECT_THROW(ExtendTool::AddMissingComponent<Marker>(gone), rt::NullReferenceError);
}

}  // namespace
}  // namespace velmora

/*
 * Checks how a camera turns world points into pixels plus depth, in perspective and orthographic
 * projection, under the pose of its object and the current screen size. The fixture sets the
 * screen and the field of view before a test body runs, and most results pass through ExpectPoint,
 * which compares them component by component with a small tolerance.
 */
#include "runtime/ui/Camera.h"

#include <gtest/gtest.h>

#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/platform/Screen.h"
#include "support/TestWorld.h"

namespace {

void ExpectPoint(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

// An 800 x 400 screen (aspect 2); a 90 degree field of view, so that a
// point at depth d reaches the top edge at height d.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        rt::Screen::SetSize(800, 400);
        camera.SetFieldOfView(90.0f);
    }
    // Members are built in this order, so the test world exists before the camera's object is
    // created.
    testing_support::TestWorld test;
    rt::Camera& camera = rt::GameObject::Create("Camera").AddComponent<rt::Camera>();
};

TEST_F(CameraTest, PerspectiveDividesByDepthFromTheBottomLeft) {
    struct Case {
        glm::vec3 world, screen;
    };
    // At depth 2 the point (1, 1) is half way to the top edge: 0.5 * 200 = 100 pixels from the
    // centre on both axes, hence (500, 300).
    for (Case c : {Case{{0, 0, 10}, {400, 200, 10}}, Case{{20, 10, 10}, {800, 400, 10}},
                   Case{{-10, -5, 10}, {200, 100, 10}}, Case{{1, 1, 2}, {500, 300, 2}}})
        ExpectPoint(camera.WorldToScreenPoint(c.world), c.screen);
}

TEST_F(CameraTest, FollowsItsObjectsPositionAndRotationButNotItsScale) {
    rt::Transform& transform = camera.GameObject().GetTransform();
    transform.SetLocalPosition({0, 0, -10});
    transform.SetLocalEulerAngles({0, 90, 0});  // looking along +x; +z is its left
    transform.SetLocalScale({3, 3, 3});
    ExpectPoint(camera.WorldToScreenPoint({5, 0, -10}), {400, 200, 5});
    // Seen from z = -10 this point is 5 to the left at depth 5, so it lands 200 pixels left of the
    // centre.
    ExpectPoint(camera.WorldToScreenPoint({5, 0, -5}), {200, 200, 5});
    ExpectPoint(camera.WorldToScreenPoint({5, 2.5f, -10}), {400, 300, 5});
}

TEST_F(CameraTest, PointsBehindHaveNegativeDepthAndTheEyePlaneGivesZero) {
    EXPECT_NEAR(camera.WorldToScreenPoint({1, 2, -4}).z, -4.0f, 1e-5f);
    // Depth 0 would divide by zero; the whole result is the zero vector instead.
    EXPECT_EQ(camera.WorldToScreenPoint({3, 1, 0}), glm::vec3(0.0f));
}

TEST_F(CameraTest, OrthographicIgnoresDepth) {
    camera.SetProjection(rt::Camera::Projection::Orthographic);
    // The size is half the visible height: 200 pixels / 5 = 40 pixels per unit, so x = 3 gives 400
    // + 120 = 520.
    camera.SetOrthographicSize(5.0f);
    ExpectPoint(camera.WorldToScreenPoint({10, 5, 3}), {800, 400, 3});
    ExpectPoint(camera.WorldToScreenPoint({10, 5, 300}), {800, 400, 300});
    ExpectPoint(camera.WorldToScreenPoint({-5, 0, -2}), {200, 200, -2});
    ExpectPoint(camera.WorldToScreenPoint({3, 1, 0}), {520, 240, 0});
}

TEST_F(CameraTest, FollowsTheScreenSize) {
    rt::Screen::SetSize(400, 400);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    ExpectPoint(camera.WorldToScreenPoint({10, 0, 10}), {400, 200, 10});
}

}  // namespace

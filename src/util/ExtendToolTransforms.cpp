/*
 * Converts between direction vectors and Euler angles, where angles stand for the direction they
 * turn +z to, and wraps angles by one turn. It also moves a whole object tree to one layer and
 * passes vibration requests to the Java activity. DoShake fetches that activity when none is held
 * and keeps it in m_class, which CancelShake then uses.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "runtime/core/Debug.h"
#include "runtime/core/Transform.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/Player.h"
#include "util/ExtendTool.h"

namespace velmora {

namespace {

// Compared with a squared length, so two points are equal when less than about 0.00001 apart.
constexpr float kEqualSquaredDistance = 9.9999994e-11f;
constexpr float kNormalizeMinLength = 0.00001f;
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kEqualSquaredDistance;
}

glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kNormalizeMinLength ? v / length : glm::vec3(0.0f);
}

glm::quat LookRotation(const glm::vec3& forward) {
    const glm::vec3 direction = Normalized(forward);
    if (direction == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // This length is the sine of the angle to the up axis. Near zero, kUp gives no sideways axis
    // to build the look-at rotation from.
    if (glm::length(glm::cross(kUp, direction)) > kNormalizeMinLength)
        return glm::quatLookAtLH(direction, kUp);
    // Along the up axis there is no yaw: a pure pitch turns z onto it.
    return glm::angleAxis(direction.y > 0.0f ? -glm::half_pi<float>() : glm::half_pi<float>(),
                          glm::vec3(1, 0, 0));
}

void SetLayerOfTree(rt::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (rt::GameObject* child : object.Children())
        SetLayerOfTree(*child, layer);
}

}  // namespace

glm::vec3 ExtendTool::AngleToForward(const glm::vec3& Angle) {
    return Normalized(rt::Transform::EulerToRotation(Angle) * kForward);
}

glm::vec3 ExtendTool::ForwardToAngle(const glm::vec3& Forward) {
    if (NearlyEqual(Forward, glm::vec3(0.0f)))
        return Forward;
    return rt::Transform::RotationToEuler(LookRotation(Forward));
}

// Takes off one turn at most: 270 becomes -90 and 180 stays, but 600 only comes down to 240.
glm::vec3 ExtendTool::AngleBetween180(const glm::vec3& vAngle) {
    glm::vec3 result = vAngle;
    for (int i = 0; i < 3; ++i)
        if (result[i] > 180.0f)
            result[i] -= 360.0f;
    return result;
}

// Adds one turn at most: -90 becomes 270, but -400 only reaches -40.
glm::vec3 ExtendTool::AngleTo360(const glm::vec3& vAngle) {
    glm::vec3 result = vAngle;
    for (int i = 0; i < 3; ++i)
        if (result[i] < 0.0f)
            result[i] += 360.0f;
    return result;
}

// Adds to the Euler angles rather than turning about Axis. Axis is normalized so its length
// doesn't scale dgree: (0, 2, 0) with 30 adds 30 to the y angle.
glm::vec3 ExtendTool::ForwardRotateAngle(const glm::vec3& vCurDir, float dgree,
                                         const glm::vec3& Axis) {
    return AngleToForward(ForwardToAngle(vCurDir) + Normalized(Axis) * dgree);
}

void ExtendTool::ChangeLayer(rt::Ref<rt::GameObject> obj, int Layer) {
    SetLayerOfTree(*obj, Layer);
}

rt::java::Object ExtendTool::m_class;

void ExtendTool::DoShake(rt::Ref<rt::GameObject> /*obj*/, int64_t waitTime, int64_t doTime,
                         bool isCircle) {
    // A failed fetch leaves m_class null, so the next call tries again.
    if (m_class.IsNull()) {
        try {
            m_class = rt::java::Player::CurrentActivity();
        } catch (const rt::java::JavaException&) {
            // No player class (a desktop run): there is no activity to keep.
        }
    }
    if (m_class.IsNull()) {
        rt::Debug::Log("Do Shake Class Null");
        return;
    }
    m_class.Call("DoVibrate", waitTime, doTime, isCircle);
}

void ExtendTool::CancelShake(rt::Ref<rt::GameObject> /*obj*/) {
    if (!m_class.IsNull())
        m_class.Call("CancelVibrate");
}

void ExtendTool::CheckToResetScreenSolution(rt::Component* /*be*/) {}

}  // namespace velmora

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "runtime/Debug.h"
#include "runtime/java/JavaException.h"
#include "runtime/java/Player.h"
#include "util/ExtendTool.h"

namespace velmora {

namespace {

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

// Rotation about z, then x, then y.
glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float To360(double radians) {
    double degrees = std::fmod(radians * 180.0 / M_PI, 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    auto result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

// The inverse of FromEuler, from the rotation matrix R = Ry * Rx * Rz.
glm::vec3 ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
    const double sinX = std::clamp(-static_cast<double>(m[2][1]), -1.0, 1.0);
    const double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    if (std::abs(sinX) < 0.99999) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {To360(x), To360(y), To360(z)};
}

glm::quat LookRotation(const glm::vec3& forward) {
    const glm::vec3 direction = Normalized(forward);
    if (direction == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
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
    return Normalized(FromEuler(Angle) * kForward);
}

glm::vec3 ExtendTool::ForwardToAngle(const glm::vec3& Forward) {
    if (NearlyEqual(Forward, glm::vec3(0.0f)))
        return Forward;
    return ToEuler(LookRotation(Forward));
}

glm::vec3 ExtendTool::AngleBetween180(const glm::vec3& vAngle) {
    glm::vec3 result = vAngle;
    for (int i = 0; i < 3; ++i)
        if (result[i] > 180.0f)
            result[i] -= 360.0f;
    return result;
}

glm::vec3 ExtendTool::AngleTo360(const glm::vec3& vAngle) {
    glm::vec3 result = vAngle;
    for (int i = 0; i < 3; ++i)
        if (result[i] < 0.0f)
            result[i] += 360.0f;
    return result;
}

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

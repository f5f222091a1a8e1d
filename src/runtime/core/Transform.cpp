/*
 * Keeps only the values local to the parent and works out world position and rotation on request
 * by recursing up through the parents. Nothing is cached, so moving a parent needs no update of
 * its children. The world setters convert into the parent's space and then go through the local
 * setters, which ask the world for a redraw.
 */
#include "runtime/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace rt {

namespace {
// One angle in [0, 360).
float To360(double radians) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    double degrees = std::fmod(radians * 180.0 / glm::pi<double>(), 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    auto result = static_cast<float>(degrees);
    // An angle just below zero, such as -1e-9, turns into a double just under 360 that rounds to
    // 360.0f; it must read as 0.
    return result >= 360.0f ? 0.0f : result;
}
}  // namespace

void Transform::Changed() {
    World::NoteRedraw();
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    m_localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    m_localRotation = rotation;
    Changed();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    m_localScale = scale;
    Changed();
}

glm::vec3 Transform::Position() const {
    GameObject* parent = m_owner.Parent();
    if (!parent)
        return m_localPosition;
    const Transform& p = parent->GetTransform();
    return p.Position() + p.Rotation() * (p.LocalScale() * m_localPosition);
}

void Transform::SetPosition(const glm::vec3& position) {
    GameObject* parent = m_owner.Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    const Transform& p = parent->GetTransform();
    // Undoes the steps of Position in reverse order: shift, turn, then scale.
    glm::vec3 local = glm::inverse(p.Rotation()) * (position - p.Position());
    SetLocalPosition(local / p.LocalScale());
}

glm::quat Transform::Rotation() const {
    GameObject* parent = m_owner.Parent();
    return parent ? parent->GetTransform().Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    GameObject* parent = m_owner.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * rotation
                            : rotation);
}

glm::quat Transform::EulerToRotation(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Reads the angles back from R = Ry * Rx * Rz.
glm::vec3 Transform::RotationToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
    // In this rotation order m[2][1] is -sin(x). Rounding can push it slightly past 1, where asin
    // would give NaN.
    const double sinX = std::clamp(-static_cast<double>(m[2][1]), -1.0, 1.0);
    const double x = std::asin(sinX);
    double y = 0.0;
    double z = 0.0;
    // The limit is reached at about 89.74 degrees. Beyond it cos(x) is nearly zero, and so are
    // both arguments of each atan2.
    if (std::abs(sinX) < 0.99999) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll folds into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {To360(x), To360(y), To360(z)};
}

glm::vec3 Transform::LocalEulerAngles() const {
    return RotationToEuler(m_localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToRotation(degrees));
}

}  // namespace rt

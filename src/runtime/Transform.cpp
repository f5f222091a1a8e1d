/*
 * Stores position, rotation and scale relative to the parent and works out world values on request
 * by walking up the parents. The world setters convert to local values first, so every change ends
 * in Changed.
 */
#include "runtime/Transform.h"

#include "runtime/GameObject.h"
#include "runtime/World.h"

namespace rt {

void Transform::Changed() {
    // Just this transform's version rises, although its descendants move with it in the world.
    ++m_version;
    if (World::Exists())
        World::Current().RequestRedraw();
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
    // Scale, then rotate, then move: under an unrotated parent at x 10 with scale 2, a local x of
    // 3 lies at 10 + 2 * 3 = 16.
    return p.Position() + p.Rotation() * (p.LocalScale() * m_localPosition);
}

void Transform::SetPosition(const glm::vec3& position) {
    GameObject* parent = m_owner.Parent();
    if (!parent) {
        SetLocalPosition(position);
        return;
    }
    const Transform& p = parent->GetTransform();
    // Undoes the steps of Position in reverse order: world x 16 gives (16 - 10) / 2 = 3. No
    // component of the parent's scale may be zero.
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

glm::vec3 Transform::LocalEulerAngles() const {
    // The angles are derived from the quaternion, so they can differ from those set while meaning
    // the same rotation: a y of 120 reads back as y 60 with x and z turned by 180.
    return glm::degrees(glm::eulerAngles(m_localRotation));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

}  // namespace rt

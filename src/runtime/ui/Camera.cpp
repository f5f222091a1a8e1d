/*
 * Projects world points to pixels by undoing the camera's position and rotation, scaling the view
 * to -1..1 and stretching that over the screen.
 */
#include "runtime/ui/Camera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/platform/Screen.h"

namespace rt {

namespace {
// Below this |depth| a perspective division would blow up.
constexpr float kMinDepth = 1e-7f;
}  // namespace

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform& transform = GameObject().GetTransform();
    const glm::vec3 view = glm::inverse(transform.Rotation()) * (world - transform.Position());
    const float aspect = Aspect();
    glm::vec2 ndc;
    if (m_projection == Projection::Orthographic) {
        ndc = {view.x / (m_orthographicSize * aspect), view.y / m_orthographicSize};
    } else {
        // Only the size of the depth is tested, so a point behind the camera is still projected,
        // mirrored by its negative z.
        if (std::abs(view.z) < kMinDepth)
            return glm::vec3(0.0f);
        // A 90 degree field of view gives focal 1, so height 5 at depth 10 has ndc.y 0.5, three
        // quarters up the screen.
        const float focal = 1.0f / std::tan(glm::radians(m_fieldOfView) * 0.5f);
        ndc = {view.x * focal / (aspect * view.z), view.y * focal / view.z};
    }
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return {(ndc.x + 1.0f) * 0.5f * width, (ndc.y + 1.0f) * 0.5f * height, view.z};
}

}  // namespace rt

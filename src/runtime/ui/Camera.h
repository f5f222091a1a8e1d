#pragma once

#include <glm/vec3.hpp>

#include "runtime/core/Component.h"

namespace rt {

// A view of the world from its object's position and rotation (scale is
// ignored): left-handed, y up, looking along its z axis. It draws nothing;
// it projects world points onto the screen.
class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };

    Projection GetProjection() const { return m_projection; }
    void SetProjection(Projection projection) { m_projection = projection; }
    // The vertical field of view of a perspective camera, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }

    // The whole screen (rt::Screen's size in pixels): width over height.
    float Aspect() const;

    // The point in screen pixels from the bottom-left corner, with z its
    // depth in world units along the camera's forward axis (negative behind
    // the camera). A perspective camera cannot place a point in its own
    // depth plane: that gives (0, 0, 0).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

private:
    Projection m_projection = Projection::Perspective;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
};

}  // namespace rt

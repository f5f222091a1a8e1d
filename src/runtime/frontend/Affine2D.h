#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "runtime/frontend/PixelRect.h"

namespace rt {

// A 2-D affine map of pixel positions: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Translation(glm::vec2 offset);
    static Affine2D Scale(glm::vec2 factors);
    // Counter-clockwise on the screen (y down) by this many radians.
    static Affine2D Rotation(float radians);
    // Scale, then rotate, about the pivot.
    static Affine2D About(glm::vec2 pivot, float radians, glm::vec2 scale);

    glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the rectangle as mapped.
    PixelRect Box(const PixelRect& rect) const;
    // This map after `inner`: (*this * inner)(p) == Apply(inner.Apply(p)).
    Affine2D operator*(const Affine2D& inner) const;
    // None when the map collapses the plane (a zero scale).
    std::optional<Affine2D> Inverse() const;
    bool IsIdentity() const;
};

}  // namespace rt

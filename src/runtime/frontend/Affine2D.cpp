/*
 * Maps points by x' = a*x + c*y + tx and y' = b*x + d*y + ty, and builds, combines and inverts
 * such maps. In a product the right-hand map applies first.
 */
#include "runtime/frontend/Affine2D.h"

#include <algorithm>
#include <cmath>

namespace rt {

PixelRect Affine2D::Box(const PixelRect& rect) const {
    const glm::vec2 corners[4] = {Apply(rect.Min()), Apply({rect.x + rect.width, rect.y}),
                                  Apply(rect.Max()), Apply({rect.x, rect.y + rect.height})};
    // Once turned, any corner can be the outermost, so all four are compared. A unit square turned
    // by 45 degrees gives a box about 1.414 wide.
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Affine2D Affine2D::Translation(glm::vec2 offset) {
    return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y};
}

Affine2D Affine2D::Scale(glm::vec2 factors) {
    return {factors.x, 0.0f, 0.0f, factors.y, 0.0f, 0.0f};
}

Affine2D Affine2D::Rotation(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    // With y pointing down, a visually counter-clockwise turn negates the sine terms.
    return {cs, -sn, sn, cs, 0.0f, 0.0f};
}

Affine2D Affine2D::About(glm::vec2 pivot, float radians, glm::vec2 scale) {
    // Read from the right, this leaves the pivot in place: with pivot x 10, scale 2 and no turn,
    // 12 goes to 2, 4 and then 14.
    return Translation(pivot) * Rotation(radians) * Scale(scale) * Translation(-pivot);
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine2D> Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane, such as a scale with a zero factor, has no inverse.
    if (std::fabs(det) < 1e-12f)
        return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

bool Affine2D::IsIdentity() const {
    return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
}

}  // namespace rt

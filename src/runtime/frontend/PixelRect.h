#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace rt {

// A rectangle in drawable pixels, origin top-left, y down.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool Overlaps(const PixelRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // The common part, empty (zero size) when they do not overlap.
    PixelRect Intersect(const PixelRect& o) const;
};

inline PixelRect PixelRect::Intersect(const PixelRect& o) const {
    float left = std::max(x, o.x), top = std::max(y, o.y);
    float right = std::min(x + width, o.x + o.width), bottom = std::min(y + height, o.y + o.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace rt

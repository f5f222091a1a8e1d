#pragma once

#include <glm/vec2.hpp>

#include "runtime/core/Component.h"

namespace rt {

// An anchored rectangle on the 1080 x 1920 reference canvas, y up, relative
// to the parent's rectangle (the whole canvas for a root). Anchors and pivot
// are fractions of the parent; the position is the pivot's offset from the
// anchor point, in canvas units.
class RectTransform : public Component {
public:
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    const glm::vec2& AnchorMin() const { return m_anchorMin; }
    const glm::vec2& AnchorMax() const { return m_anchorMax; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    const glm::vec2& Pivot() const { return m_pivot; }
    void SetPivot(const glm::vec2& pivot);
    const glm::vec2& AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& position);
    const glm::vec2& SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const glm::vec2& size);

    struct Rect {
        float x, y, width, height;  // canvas units, origin bottom-left
        bool Contains(glm::vec2 point) const {
            return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
        }
    };
    // The rectangle on the canvas, through the parents' rectangles.
    Rect CanvasRect() const;

private:
    void Changed();

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0.0f, 0.0f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace rt

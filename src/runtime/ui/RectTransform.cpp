/*
 * Keeps a rectangle's anchors, pivot, position and size, and works out its place on the canvas on
 * demand. The setters only record values and ask for a redraw. CanvasRect computes afresh on each
 * call, so a parent's move needs no notice to its children.
 */
#include "runtime/ui/RectTransform.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace rt {

// The setters leave a value set again as it was alone: it changes no
// picture, so a list that places its rows every frame asks for none at rest.
void RectTransform::Changed() {
    World::NoteRedraw();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min == m_anchorMin && max == m_anchorMax)
        return;
    m_anchorMin = min;
    m_anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    if (pivot == m_pivot)
        return;
    m_pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    if (position == m_anchoredPosition)
        return;
    m_anchoredPosition = position;
    Changed();
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    if (size == m_sizeDelta)
        return;
    m_sizeDelta = size;
    Changed();
}

RectTransform::Rect RectTransform::CanvasRect() const {
    Rect parent{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    // The nearest ancestor with a RectTransform is the frame, and objects without one are passed
    // over. Its own rectangle is found the same way, up to the root.
    for (rt::GameObject* p = GameObject().Parent(); p; p = p->Parent()) {
        if (auto* rect = p->GetComponent<RectTransform>()) {
            parent = rect->CanvasRect();
            break;
        }
    }
    float minX = parent.x + parent.width * m_anchorMin.x;
    float minY = parent.y + parent.height * m_anchorMin.y;
    float maxX = parent.x + parent.width * m_anchorMax.x;
    float maxY = parent.y + parent.height * m_anchorMax.y;
    // The size is added to the anchors' span. Anchors 0 and 1 across 1080 with a size of -80 give
    // a width of 1000, and a centred pivot at position 0 then puts x at 540 - 500 = 40.
    float width = (maxX - minX) + m_sizeDelta.x;
    float height = (maxY - minY) + m_sizeDelta.y;
    float anchorX = minX + (maxX - minX) * m_pivot.x;
    float anchorY = minY + (maxY - minY) * m_pivot.y;
    float x = anchorX + m_anchoredPosition.x - width * m_pivot.x;
    float y = anchorY + m_anchoredPosition.y - height * m_pivot.y;
    return {x, y, width, height};
}

}  // namespace rt

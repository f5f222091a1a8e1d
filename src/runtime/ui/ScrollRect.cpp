/*
 * Scrolls by setting the content's anchored y, which is itself the position, so no second copy can
 * drift from it. Reveal, ScrollBy and Update all go through SetPosition, which clamps the value
 * and raises onScrolled only on a change. Update first brings the position back into range, then
 * reveals a newly focused control.
 */
#include "runtime/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Focus.h"

namespace rt {

float ScrollRect::ViewHeight() const {
    const auto* view = GameObject().GetComponent<RectTransform>();
    return view ? view->CanvasRect().height : 0.0f;
}

float ScrollRect::Position() const {
    return content ? content->AnchoredPosition().y : 0.0f;
}

float ScrollRect::MaxPosition() const {
    if (!content)
        return 0.0f;
    return std::max(0.0f, content->CanvasRect().height - ViewHeight());
}

bool ScrollRect::SetPosition(float position) {
    // A NaN would come through clamp unchanged, so it is turned away before it can reach the
    // content.
    if (!content || !std::isfinite(position))
        return false;
    position = std::clamp(position, 0.0f, MaxPosition());
    glm::vec2 anchored = content->AnchoredPosition();
    if (anchored.y == position)
        return false;
    // Set before the event, so that a handler calling Position() reads the new value.
    content->SetAnchoredPosition({anchored.x, position});
    onScrolled.Invoke(position);
    return true;
}

bool ScrollRect::Reveal(const RectTransform& target) {
    const auto* view = GameObject().GetComponent<RectTransform>();
    if (!view || !content)
        return false;
    RectTransform::Rect viewRect = view->CanvasRect();
    RectTransform::Rect rect = target.CanvasRect();
    const float margin = std::max(0.0f, revealMargin);
    rect = {rect.x, rect.y - margin, rect.width, rect.height + 2.0f * margin};
    // For a view from 200 to 1000, a target whose top is at 1100 scrolls by -100, and one whose
    // bottom is at 150 scrolls by 50.
    float viewTop = viewRect.y + viewRect.height;
    float top = rect.y + rect.height;
    // Canvas y grows upwards, the position downwards.
    if (top > viewTop || rect.height > viewRect.height)
        return ScrollBy(-(top - viewTop));
    if (rect.y < viewRect.y)
        return ScrollBy(viewRect.y - rect.y);
    return false;
}

void ScrollRect::Update() {
    if (Position() > MaxPosition())
        SetPosition(MaxPosition());
    Component* focused = Focus::Instance().Current();
    if (focused == m_focusSeen.Get())
        return;
    // Noted before the checks below, so that each focus change is handled once and later scrolling
    // is not pulled back to the control.
    m_focusSeen = focused;
    if (!focused || !content)
        return;
    const rt::GameObject& contentObject = content->GameObject();
    for (const rt::GameObject* at = &focused->GameObject(); at; at = at->Parent()) {
        if (at == &contentObject) {
            if (const auto* rect = focused->GameObject().GetComponent<RectTransform>())
                Reveal(*rect);
            return;
        }
    }
}

}  // namespace rt

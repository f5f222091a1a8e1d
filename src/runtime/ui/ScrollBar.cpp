/*
 * Keeps a thumb and a scroll view in step: Update lays the thumb out from the view through
 * Measure, and DragBy turns thumb movement into scrolling. A drag moves only the view; the thumb
 * follows at the next Update.
 */
#include "runtime/ui/ScrollBar.h"

#include <algorithm>

#include "runtime/core/GameObject.h"

namespace rt {

float ScrollBar::TrackLength() const {
    const auto* track = GameObject().GetComponent<RectTransform>();
    return track ? track->CanvasRect().height : 0.0f;
}

ScrollBar::Thumb ScrollBar::Measure() const {
    const ScrollRect* view = scroll.Get();
    const float track = TrackLength();
    if (!view || track <= 0.0f)
        return {};
    const float viewHeight = view->ViewHeight();
    const float max = view->MaxPosition();
    const float whole = viewHeight + max;
    if (whole <= 0.0f)
        return {};
    // A track of 1000, a view of 500 and a max of 1500 give a length of 250; position 750 then
    // gives offset 375. The lower bound is capped at the track because clamp needs its bounds in
    // order.
    float length = std::clamp(track * viewHeight / whole, std::min(minThumb, track), track);
    float offset = max > 0.0f ? (track - length) * view->Position() / max : 0.0f;
    return {length, offset};
}

void ScrollBar::Update() {
    RectTransform* bar = thumb.Get();
    const ScrollRect* view = scroll.Get();
    if (!bar || !view)
        return;
    const bool needed = view->MaxPosition() > 0.0f;
    if (bar->GameObject().ActiveSelf() != needed)
        bar->GameObject().SetActive(needed);
    if (!needed)
        return;
    Thumb now = Measure();
    if (bar->SizeDelta().y != now.length)
        bar->SetSizeDelta({bar->SizeDelta().x, now.length});
    if (bar->AnchoredPosition().y != -now.offset)
        bar->SetAnchoredPosition({bar->AnchoredPosition().x, -now.offset});
}

bool ScrollBar::DragBy(float canvasUnits) {
    ScrollRect* view = scroll.Get();
    if (!view)
        return false;
    const float room = TrackLength() - Measure().length;
    if (room <= 0.0f)
        return false;
    // The inverse of Measure's offset: with those numbers the thumb has 750 to travel, so dragging
    // it 75 scrolls 150.
    return view->ScrollBy(canvasUnits * view->MaxPosition() / room);
}

}  // namespace rt

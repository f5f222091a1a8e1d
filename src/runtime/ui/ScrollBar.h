#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollRect.h"

namespace rt {

// A vertical scroll bar for a ScrollRect: this object's RectTransform is the
// track, `thumb` (a child anchored to the track's top) shows which part of
// the content is in view and where. The thumb follows the view every frame
// and is hidden while everything fits; dragging it (the front end calls
// DragBy) scrolls the view in proportion, so that the thumb stays under the
// pointer.
class ScrollBar : public Component {
public:
    Ref<ScrollRect> scroll;
    Ref<RectTransform> thumb;
    // The thumb is never shorter than this, in canvas units.
    float minThumb = 80.0f;

    void Update() override;

    // Moves the thumb down by `canvasUnits` (up when negative); returns
    // whether the view moved.
    bool DragBy(float canvasUnits);

    // The thumb's length and its distance from the track's top, in canvas
    // units, for the view's position now.
    struct Thumb {
        float length = 0.0f;
        float offset = 0.0f;
    };
    Thumb Measure() const;

private:
    float TrackLength() const;
};

}  // namespace rt

#pragma once

#include <algorithm>
#include <optional>

#include "runtime/frontend/Affine2D.h"
#include "runtime/frontend/PixelRect.h"

namespace rt {

class GameObject;

// An active object with a RectTransform, as laid out for one picture.
struct PlacedWidget {
    GameObject* object = nullptr;
    // The rectangle before the object's and its parents' scale and rotation.
    PixelRect rect;
    // From that rectangle's pixels to the screen's.
    Affine2D transform;
    // The product of the enabled canvas groups on the way down.
    float alpha = 1.0f;
    // Where the RectMasks on the way down let it show (screen pixels);
    // nothing outside is drawn or pressed.
    std::optional<PixelRect> clip;

    // The upright box around the rectangle as drawn (scaled and turned).
    PixelRect Bounds() const { return transform.IsIdentity() ? rect : transform.Box(rect); }
};

}  // namespace rt

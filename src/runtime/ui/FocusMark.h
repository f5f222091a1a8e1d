#pragma once

#include <optional>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

// A focused control and where it was last seen on the canvas, so that the
// focus can pass to a control that takes its place.
struct FocusMark {
    Ref<Component> control;
    std::optional<RectTransform::Rect> place;
};

}  // namespace rt

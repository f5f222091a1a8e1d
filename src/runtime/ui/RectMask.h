#pragma once

#include "runtime/core/Component.h"

namespace rt {

// Clips what its object and everything below it draw to the object's
// RectTransform, and keeps presses outside that rectangle from reaching
// them, as a scrolled list needs. Masks nest by intersection; scale and
// rotation on or above a mask are not followed (its rectangle stays
// upright).
class RectMask : public Component {};

}  // namespace rt

#pragma once

#include "runtime/core/Component.h"

namespace rt {

// Clips what its object and everything below it draw to the object's
// RectTransform, and keeps presses outside that rectangle from reaching
// them, as a scrolled list needs. Masks nest by intersection; scale and
// rotation on or above a mask are not followed (its rectangle stays
// upright).
class RectMask : public Component {
public:
    // Leaves out of the picture and of presses, with everything below it,
    // any object under the mask whose rectangle lies wholly outside it, so
    // that a long list costs only the rows in sight. Only for content whose
    // parts stay inside their parents' rectangles, as a list's rows do.
    bool skipOutside = false;
};

}  // namespace rt

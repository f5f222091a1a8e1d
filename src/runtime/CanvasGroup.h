#pragma once

#include "runtime/Component.h"

namespace rt {

// Fades its object and everything below it: while enabled, its alpha
// multiplies the colour alpha of every widget drawn on the object and its
// descendants (nested groups multiply). Animators drive it through SetAlpha.
// It does not change which widgets take presses.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);

private:
    float m_alpha = 1.0f;
};

}  // namespace rt

#pragma once

#include "runtime/core/Component.h"

namespace rt {

class GameObject;

// An alpha for an object and everything below it. Drawing multiplies a
// widget's colour alpha by EffectiveAlpha of its object, so that an
// animator can fade a whole button without touching the widgets' colours.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    // Clamped to 0..1; a non-finite value is logged and ignored.
    void SetAlpha(float alpha);

    // The product of the alphas of the enabled groups on the object and its
    // ancestors; 1 when there are none.
    static float EffectiveAlpha(const rt::GameObject& object);

private:
    float m_alpha = 1.0f;
};

}  // namespace rt

#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"

namespace rt {

// A pressable widget. Its look is drawn from the Image on the same object,
// tinted by the state colours. Input, keyboard focus and scenarios all come
// in through Press().
class Button : public Component {
public:
    // Raised on a press of an interactable button on an active object.
    Delegate<> onClick;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // A button the keyboard skips (a dialog's backdrop, which the pointer
    // may press but Escape already stands for).
    bool Focusable() const { return m_focusable; }
    void SetFocusable(bool focusable) { m_focusable = focusable; }

    // Returns whether the press was taken (interactable, enabled, active).
    bool Press();

    struct Tints {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
        // How much of white is laid over the hovered button, so that a
        // dark control brightens where a tint could only darken it.
        float hoverLift = 0.16f;
    };
    const Tints& StateTints() const { return m_tints; }
    void SetStateTints(const Tints& tints) { m_tints = tints; }

private:
    bool m_interactable = true;
    bool m_focusable = true;
    Tints m_tints;
};

}  // namespace rt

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

    // Returns whether the press was taken (interactable, enabled, active).
    bool Press();

    struct Tints {
        Color normal{1.0f, 1.0f, 1.0f, 1.0f};
        Color hover{0.92f, 0.92f, 0.92f, 1.0f};
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.55f, 0.55f, 0.55f, 0.6f};
    };
    const Tints& StateTints() const { return m_tints; }
    void SetStateTints(const Tints& tints) { m_tints = tints; }

private:
    bool m_interactable = true;
    Tints m_tints;
};

}  // namespace rt

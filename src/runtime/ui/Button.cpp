/*
 * Takes a press only while the button is interactable, enabled and active, tracing it before the
 * click handlers run and requesting a redraw after them.
 */
#include "runtime/ui/Button.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"

namespace rt {

void Button::SetInteractable(bool interactable) {
    m_interactable = interactable;
    World::NoteRedraw();
}

bool Button::Press() {
    if (!m_interactable || !IsActiveAndEnabled())
        return false;
    Trace::Emit("press", {{"object", GameObject().Path()}});
    onClick.Invoke();
    World::NoteRedraw();
    return true;
}

}  // namespace rt

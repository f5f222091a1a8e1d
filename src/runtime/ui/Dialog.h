#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/FocusMark.h"

namespace rt {

class GameObject;

// A blocking layer over the screen (a pop-up list, a sheet, an ad, a card):
// the dialog is open while its object is active and the component enabled,
// and while it is open, pointer and keyboard input reach only the objects
// under it. A dialog opened later lies above the ones open before it; the
// topmost takes the input. A dialog with no controls under it blocks all
// input to what lies behind it.
//
// Opening moves the keyboard focus into the dialog: to `initialFocus` when
// it names a control under it, else to the dialog's first control when the
// keyboard was in use (a pointer user sees no ring appear). Closing gives
// the focus back to the control that held it before the dialog opened (or
// before the dialog beneath it opened, when that one closed first).
class Dialog : public Component {
public:
    // Escape presses it, as a click on it would (a close or cancel button).
    // Without one, Escape does nothing while the dialog is on top.
    Ref<Button> cancelButton;
    // The control (Button or InputField under the dialog) that takes the
    // keyboard when the dialog opens; an input field starts being edited.
    Ref<Component> initialFocus;

    void OnEnable() override;
    void OnDisable() override;

    // The dialog that takes the input now, or null when none is open.
    static Dialog* Top();
    // Whether input may reach the object: no dialog is open, or the object
    // is the top dialog's object or under it.
    static bool Reaches(const rt::GameObject& object);
    // Whether the object is the dialog's own object or under it.
    bool Holds(const rt::GameObject& object) const;

private:
    friend class Focus;
    // Where the focus was when the dialog opened.
    FocusMark m_returnTo;
};

}  // namespace rt

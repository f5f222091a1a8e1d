#pragma once

#include <string_view>
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/ui/FocusMark.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Key.h"

namespace rt {

class Dialog;

// The keyboard focus of the screen, one for the process, and what the keys
// do with it. The controls are the interactable Buttons and the InputFields
// of active objects, in hierarchy order (roots in creation order, each
// object before its children): under the top dialog while one is open
// (Dialog), otherwise in the whole world.
//
// - Tab and Shift+Tab go round the controls.
// - The arrows move to the nearest control in their direction, by the
//   controls' RectTransforms; controls without one go in order. In a text
//   field Left and Right move the caret (with Shift they select), Up and
//   Down leave it.
// - Home and End go to the first and last of the focused control's
//   siblings (the rows of a list or grid), or of all controls; in a text
//   field they move the caret to its start and end.
// - Page Up and Page Down scroll the ScrollRect holding the focused control
//   by a page and take the focus along to the control a page away, so that
//   it stays where it was on the screen (or goes to the first or last one
//   when the list cannot move further).
// - Enter and Space press the focused button; in a text field Enter submits
//   (InputField::onSubmit) and ends the editing, and Space is typed; Enter
//   on a focused field that is not edited starts editing it again.
// - In a text field Backspace deletes the selection or the character before
//   the caret, Ctrl+Backspace the word before it, Ctrl+A selects all.
// - Escape clears a non-empty text field; else it presses the top dialog's
//   cancel button; with no dialog it ends the editing, or else raises
//   Input::Back.
// When the focused control is hidden (not destroyed), the focus passes to
// the control that takes its place on the canvas, or else to the nearest
// one, so that the keyboard never loses its place.
class Focus {
public:
    static Focus& Instance();

    // The focused control, if it can take input now.
    Component* Current();
    // The input field being edited, if any.
    InputField* Editing();
    // Focuses a Button or InputField (an input field is then edited); null
    // clears the focus. Ends the editing of another field.
    void Set(Component* control);

    // A pointer press: the ring goes (it is the keyboard's), or the pressed
    // input field is edited. Dialogs opened from now on get no focus until
    // a key is pressed, unless they name one.
    void PointerPressed(InputField* field);
    // Whether a key came since the last pointer press: a dialog that opens
    // now takes the focus.
    bool KeyboardInUse() const { return m_keyboardUser; }

    // Whether the key changed anything (a move, a press, an edit).
    bool Press(Key key, KeyMods mods = {});
    // Text typed into the edited field; control characters are dropped.
    bool Type(std::string_view utf8);

    // The controls the keyboard can reach now, in order.
    static std::vector<Component*> Controls();
    // The dialog that takes input now, or null.
    Dialog* TopDialog();

private:
    friend class Dialog;
    void Opened(Dialog& dialog);
    void Closed(Dialog& dialog);

    // Lets a dialog that just opened take the focus.
    void Settle();
    void Enter(Dialog& dialog);
    void StopEditing();
    bool MoveInOrder(int step, bool wrap);
    bool MoveToward(Key arrow);
    bool MoveToEnd(bool last);
    bool MoveByPage(bool down);
    bool Edit(InputField& field, Key key, KeyMods mods);

    FocusMark m_focus;
    Ref<InputField> m_editing;
    std::vector<Ref<Dialog>> m_dialogs;
    // A dialog just opened whose controls come alive after it: it takes
    // the focus the next time the focus is asked for.
    Ref<Dialog> m_entering;
    // Whether a key came since the last pointer press.
    bool m_keyboardUser = false;
};

}  // namespace rt

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/GUI.h"

namespace sim {

// One of the phone's own screens over the app (the sign-in sheet, a
// full-screen ad) as a dialog of the runtime: an object with an rt::Dialog
// and one Button per control, so that while it shows, input reaches only it,
// Tab goes round its controls, Enter and Space press them and Escape presses
// its cancel control. The screen itself is drawn by OnGUI, each control's
// face through Face. Until Attach (a phone without a world) it is a plain
// flag, and faces are plain GUI buttons.
class PhoneDialog {
public:
    // Makes the dialog's object, hidden, under the phone's screen object;
    // `title` is what a screen reader calls the dialog.
    void Attach(rt::GameObject& parent, const std::string& name, const std::string& title);
    // A control whose press (a click on its face, Enter, Space, and Escape
    // when it is the cancel control) runs `action`. A screen reader calls
    // it by `label`, or by its name when that is empty.
    void AddControl(const std::string& name, std::function<void()> action, bool cancel = false,
                    const std::string& label = {});

    void SetShown(bool shown);
    // Shows or hides one control (a button that only some screens carry).
    void ShowControl(const std::string& name, bool shown);
    // Draws the control's face. Attached, a click presses the control and
    // this returns false; otherwise it returns whether the face was clicked.
    bool Face(const std::string& name, const rt::GUIRect& rect, const std::string& label,
              const rt::GUIStyle& style = {}) const;

private:
    rt::Button* Control(const std::string& name) const;

    rt::Ref<rt::GameObject> m_object;
    std::vector<rt::Ref<rt::Button>> m_controls;
};

}  // namespace sim

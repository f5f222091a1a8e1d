#pragma once

#include <functional>
#include <string>
#include <utility>

#include "runtime/frontend/LogConsoleView.h"
#include "runtime/frontend/PixelRect.h"

namespace rt {

// Draws the device panel's controls in an ImGui window: each switch as
// radio buttons (a drop-down list past three choices), each action as a
// button, and the log console's checkbox; with the console shown, the
// controls take the upper part and the console the rest. Choices made here
// go through DevicePanel::Set and Trigger after the window is drawn, so that
// handlers may register controls.
class DevicePanelView {
public:
    // A button at the top of the panel that starts and stops a recording of
    // the session, with a line that says where the file goes or went.
    struct RecordButton {
        std::function<bool()> recording;
        std::function<void()> toggle;
        std::function<std::string()> note;
    };
    // Empty functions: no button.
    void SetRecordButton(RecordButton button) { m_record = std::move(button); }

    // Only inside an ImGui frame. Returns whether a control was used.
    bool Draw(const PixelRect& area, const LogConsoleView::NoteText& noteText = {});
    // Whether the panel must be drawn again though nothing else changed:
    // the shown console's log has new lines.
    bool WantsPicture() const;
    const LogConsoleView& Console() const { return m_console; }

private:
    // Returns whether it was pressed.
    bool DrawRecordButton();

    LogConsoleView m_console;
    RecordButton m_record;
};

}  // namespace rt

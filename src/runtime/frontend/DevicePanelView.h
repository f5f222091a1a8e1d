#pragma once

#include "runtime/frontend/PixelRect.h"

namespace rt {

// Draws the device panel's controls in an ImGui window: each switch as
// radio buttons (a drop-down list past three choices), each action as a
// button, and the log console's checkbox. Choices made here go through
// DevicePanel::Set and Trigger after the window is drawn, so that handlers
// may register controls.
class DevicePanelView {
public:
    // Only inside an ImGui frame. Returns whether a control was used.
    static bool Draw(const PixelRect& area);
};

}  // namespace rt

#pragma once

#include <glm/vec2.hpp>

#include "runtime/frontend/PixelRect.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

// Where the phone screen and the device panel sit in the drawable pixels:
// the portrait reference canvas scaled to fit beside the panel, aspect kept,
// its top-left corner on a whole pixel; the phone with the panel right of it
// centred together.
class ScreenLayout {
public:
    ScreenLayout() = default;
    // The panel takes `panelWidth` pixels at the right, at most half the width.
    static ScreenLayout Fit(glm::ivec2 drawableSize, int panelWidth);

    // Moves the phone screen sideways by whole pixels (a shaking frame).
    void ShiftPhone(float pixels);

    const PixelRect& Phone() const { return m_phone; }
    const PixelRect& Panel() const { return m_panel; }
    bool HasPanel() const { return m_panel.width > 0.0f; }
    // Pixels per canvas unit.
    float Scale() const { return m_scale; }

    // Canvas positions are y up from the bottom-left of the reference canvas.
    glm::vec2 CanvasToPixel(glm::vec2 canvas) const;
    PixelRect CanvasRectToPixel(const RectTransform::Rect& rect) const;
    // GUI rectangles are y down from the top-left of the reference canvas.
    PixelRect GuiToPixel(const GUIRect& rect) const;

private:
    PixelRect m_phone;
    PixelRect m_panel;
    float m_scale = 1.0f;
};

}  // namespace rt

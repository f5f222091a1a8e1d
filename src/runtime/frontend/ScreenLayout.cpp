/*
 * Works out the scale and the phone and panel rectangles once, in Fit, and from these turns canvas
 * and GUI coordinates into drawable pixels. The conversions read the phone's current corner, so
 * ShiftPhone moves whatever is converted after it, while the panel stays where Fit put it.
 */
#include "runtime/frontend/ScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace rt {

ScreenLayout ScreenLayout::Fit(glm::ivec2 size, int panelWidth) {
    ScreenLayout layout;
    // In a window 1000 wide, a request for 700 gives 500 and a negative one gives 0.
    int panel = std::clamp(panelWidth, 0, std::max(0, size.x / 2));
    float areaWidth = static_cast<float>(size.x - panel);
    float areaHeight = static_cast<float>(size.y);
    layout.m_scale = std::max(0.0f, std::min(areaWidth / RectTransform::kCanvasWidth,
                                             areaHeight / RectTransform::kCanvasHeight));
    float width = RectTransform::kCanvasWidth * layout.m_scale;
    float height = RectTransform::kCanvasHeight * layout.m_scale;
    // Centred in the room the panel leaves is centred with the panel right
    // beside it, so a wide window leaves no gap between them.
    const float left = std::floor((areaWidth - width) / 2.0f);
    layout.m_phone = {left, std::floor((areaHeight - height) / 2.0f), width, height};
    if (panel > 0)
        layout.m_panel = {left + width, 0.0f, static_cast<float>(panel), areaHeight};
    return layout;
}

void ScreenLayout::ShiftPhone(float pixels) {
    // Rounded so that the corner Fit floored stays on a whole pixel.
    m_phone.x += std::round(pixels);
}

glm::vec2 ScreenLayout::CanvasToPixel(glm::vec2 canvas) const {
    return {m_phone.x + canvas.x * m_scale,
            m_phone.y + (RectTransform::kCanvasHeight - canvas.y) * m_scale};
}

PixelRect ScreenLayout::CanvasRectToPixel(const RectTransform::Rect& rect) const {
    // Canvas y grows upwards, so the top edge is y + height, which becomes the smaller pixel y.
    glm::vec2 topLeft = CanvasToPixel(glm::vec2(rect.x, rect.y + rect.height));
    return {topLeft.x, topLeft.y, rect.width * m_scale, rect.height * m_scale};
}

PixelRect ScreenLayout::GuiToPixel(const GUIRect& rect) const {
    return {m_phone.x + rect.x * m_scale, m_phone.y + rect.y * m_scale, rect.width * m_scale,
            rect.height * m_scale};
}

}  // namespace rt

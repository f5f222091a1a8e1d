/*
 * Strokes each focus ring into an ImGui draw list as two bands that touch, the dark one starting
 * where the light one ends.
 */
#include "runtime/frontend/FocusRingPainter.h"

namespace rt {

namespace {
// Strokes the path built by `build` at `offset` pixels outside the control.
void Band(ImDrawList& dl, glm::vec2 min, glm::vec2 max, float rounding, float offset, float width,
          ImU32 colour, const FocusRingPainter::Place& place) {
    // A stroke is centred on its path, hence the half width: the light band's path lies 3 + 1.5 =
    // 4.5 pixels out, the dark one's 6 + 1 = 7.
    const float out = offset + width / 2.0f;
    dl.PathRect(ImVec2(min.x - out, min.y - out), ImVec2(max.x + out, max.y + out),
                rounding > 0.0f ? rounding + out : 0.0f);
    // Points are moved before the stroke, so the band keeps its width in pixels under any scale.
    if (place)
        for (ImVec2& p : dl._Path) {
            glm::vec2 moved = place({p.x, p.y});
            p = ImVec2(moved.x, moved.y);
        }
    dl.PathStroke(colour, ImDrawFlags_Closed, width);
}
}  // namespace

void FocusRingPainter::Rounded(ImDrawList& dl, glm::vec2 min, glm::vec2 max, float rounding,
                               const Place& place) {
    Band(dl, min, max, rounding, kGap + kLightWidth, kDarkWidth, kDark, place);
    Band(dl, min, max, rounding, kGap, kLightWidth, kLight, place);
}

void FocusRingPainter::Circle(ImDrawList& dl, glm::vec2 centre, float radius) {
    const ImVec2 c(centre.x, centre.y);
    dl.AddCircle(c, radius + kGap + kLightWidth + kDarkWidth / 2.0f, kDark, 0, kDarkWidth);
    dl.AddCircle(c, radius + kGap + kLightWidth / 2.0f, kLight, 0, kLightWidth);
}

}  // namespace rt

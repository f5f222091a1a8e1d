#pragma once

#include <functional>

#include <imgui.h>
#include <glm/vec2.hpp>

namespace rt {

// The keyboard focus ring: a light band next to the control with a dark
// band outside it, a small gap away from the control's edge and of its
// shape. One of the two bands stands out by more than 3:1 against any
// colour, so the ring reads on the app's dark screen, on its blue buttons
// and on the phone's white sheets alike.
class FocusRingPainter {
public:
    static constexpr ImU32 kLight = IM_COL32(255, 255, 255, 255);
    static constexpr ImU32 kDark = IM_COL32(3, 6, 13, 255);
    static constexpr float kGap = 3.0f;  // pixels between the control and the ring
    static constexpr float kLightWidth = 3.0f;
    static constexpr float kDarkWidth = 2.0f;

    // Where a point of the path goes (the widget's scale and rotation).
    using Place = std::function<glm::vec2(glm::vec2)>;

    // A ring round a rectangle with rounded corners (`rounding` is the
    // control's own corner radius; 0 for a sharp one).
    static void Rounded(ImDrawList& dl, glm::vec2 min, glm::vec2 max, float rounding,
                        const Place& place = {});
    static void Circle(ImDrawList& dl, glm::vec2 centre, float radius);
};

}  // namespace rt

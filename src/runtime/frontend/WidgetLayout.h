#pragma once

#include <vector>

#include "runtime/frontend/PlacedWidget.h"
#include "runtime/frontend/ScreenLayout.h"

namespace rt {

class World;
class GameObject;

// Lays out the active objects that carry a RectTransform, in drawing order:
// roots in creation order, each object before its children, children in
// order. Inactive objects and everything below them are left out. An object
// without a RectTransform draws nothing and adds no scale or rotation, but
// its children are still laid out. Below a RectMask each widget carries
// the mask's clip; below one that skips what is outside it, an object
// wholly outside the clip is left out with everything below it.
class WidgetLayout {
public:
    static std::vector<PlacedWidget> Collect(const World& world, const ScreenLayout& layout);

    // The topmost object under the pixel that takes presses: one with an
    // enabled Image, Button or InputField, and not clipped away there by a
    // mask. Text does not take presses, so a label never hides what lies
    // under it.
    static GameObject* HitTest(const std::vector<PlacedWidget>& widgets, glm::vec2 pixel);

    // Whether the pixel lies inside the widget's transformed rectangle.
    static bool Contains(const PlacedWidget& widget, glm::vec2 pixel);
};

}  // namespace rt

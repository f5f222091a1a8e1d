#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// What a screen reader can do to a node; a node offers a set of them.
enum class AccessibleAction : uint32_t {
    // Presses the button as a tap would.
    Press = 1u << 0,
    // Replaces the edit field's text (as typing it would).
    SetText = 1u << 1,
    // Scrolls the list that holds the node until the node is in view.
    ScrollIntoView = 1u << 2,
    // Gives the node the keyboard focus.
    Focus = 1u << 3,
};

inline constexpr AccessibleAction kAllAccessibleActions[] = {
    AccessibleAction::Press,
    AccessibleAction::SetText,
    AccessibleAction::ScrollIntoView,
    AccessibleAction::Focus,
};

// "press", "set-text", "scroll-into-view", "focus".
constexpr std::string_view ActionName(AccessibleAction action) {
    switch (action) {
        case AccessibleAction::Press:
            return "press";
        case AccessibleAction::SetText:
            return "set-text";
        case AccessibleAction::ScrollIntoView:
            return "scroll-into-view";
        case AccessibleAction::Focus:
            return "focus";
    }
    return "unknown";
}

}  // namespace rt

#pragma once

#include <optional>
#include <string_view>

namespace rt {

// What a node of the accessibility tree is to a screen reader. The
// application and its window are the tree's two top nodes; the rest are the
// screen's controls and texts.
enum class AccessibleRole {
    Application,
    Window,
    Button,
    CheckBox,
    Text,
    EditField,
    List,
    ListItem,
    Dialog,
    Image,
    Status,
};

// The role's name in scenarios and traces ("list-item"), and back.
std::string_view RoleName(AccessibleRole role);
std::optional<AccessibleRole> ParseRole(std::string_view name);

}  // namespace rt

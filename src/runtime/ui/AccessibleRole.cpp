/*
 * Maps accessibility roles to names and back by scanning one shared table, so the two directions
 * agree. Matching is exact; an unlisted name gives nullopt.
 */
#include "runtime/ui/AccessibleRole.h"

#include <array>
#include <utility>

namespace rt {

namespace {

// The size has to match the entries: a spare slot would be zero-initialised and make an empty name
// parse as Application.
constexpr std::array<std::pair<AccessibleRole, std::string_view>, 11> kNames{{
    {AccessibleRole::Application, "application"},
    {AccessibleRole::Window, "window"},
    {AccessibleRole::Button, "button"},
    {AccessibleRole::CheckBox, "check-box"},
    {AccessibleRole::Text, "text"},
    {AccessibleRole::EditField, "edit-field"},
    {AccessibleRole::List, "list"},
    {AccessibleRole::ListItem, "list-item"},
    {AccessibleRole::Dialog, "dialog"},
    {AccessibleRole::Image, "image"},
    {AccessibleRole::Status, "status"},
}};

}  // namespace

std::string_view RoleName(AccessibleRole role) {
    for (const auto& [each, name] : kNames)
        if (each == role)
            return name;
    return "unknown";
}

std::optional<AccessibleRole> ParseRole(std::string_view name) {
    for (const auto& [role, each] : kNames)
        if (each == name)
            return role;
    return std::nullopt;
}

}  // namespace rt

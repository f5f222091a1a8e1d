/*
 * Converts accessibility states to names and back through one table, and spells out a whole set of
 * states as a single string for scenarios and traces.
 */
#include "runtime/ui/AccessibleState.h"

#include <array>
#include <utility>

namespace rt {

namespace {

constexpr std::array<std::pair<AccessibleState, std::string_view>, 7> kNames{{
    {AccessibleState::Focused, "focused"},
    {AccessibleState::Focusable, "focusable"},
    {AccessibleState::Selected, "selected"},
    {AccessibleState::Checked, "checked"},
    {AccessibleState::Disabled, "disabled"},
    {AccessibleState::Showing, "showing"},
    {AccessibleState::Modal, "modal"},
}};

}  // namespace

std::string_view StateName(AccessibleState state) {
    for (const auto& [each, name] : kNames)
        if (each == state)
            return name;
    return "unknown";
}

std::optional<AccessibleState> ParseState(std::string_view name) {
    for (const auto& [state, each] : kNames)
        if (each == name)
            return state;
    return std::nullopt;
}

std::string AccessibleStates::Names() const {
    std::string names;
    // Walks the fixed list of states, not the order of the Set calls: setting Showing and then
    // Focusable still gives "focusable showing". An empty set gives an empty string.
    for (AccessibleState state : kAllAccessibleStates) {
        if (!Has(state))
            continue;
        if (!names.empty())
            names += ' ';
        names += StateName(state);
    }
    return names;
}

}  // namespace rt

/*
 * Translates between keys and their names by scanning one table, so both directions use the same
 * spelling.
 */
#include "runtime/ui/Key.h"

#include <array>
#include <utility>

namespace rt {

namespace {
// The count must match the rows: a spare element would hold a null name, which KeyFromName cannot
// compare. A key without a row gets "?" from KeyName.
constexpr std::array<std::pair<Key, const char*>, 14> kNames{{
    {Key::Tab, "Tab"},
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::Backspace, "Backspace"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::A, "A"},
}};
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (name == text)
            return key;
    return std::nullopt;
}

const char* KeyName(Key key) {
    for (const auto& [candidate, text] : kNames)
        if (candidate == key)
            return text;
    return "?";
}

}  // namespace rt

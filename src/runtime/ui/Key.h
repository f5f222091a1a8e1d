#pragma once

#include <optional>
#include <string_view>

namespace rt {

// The keys that move the keyboard focus, press controls and edit text.
// A is only looked at with Ctrl (select all).
enum class Key {
    Tab,
    Escape,
    Enter,
    Space,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Backspace,
    PageUp,
    PageDown,
    A,
};

// The modifier keys held with a key.
struct KeyMods {
    bool shift = false;
    bool ctrl = false;
};

// "Tab", "Escape", "Enter", "PageDown", "A", ... as written in scenarios;
// case matters.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace rt

#pragma once

#include <optional>
#include <string_view>

namespace rt {

// The keys that move the keyboard focus and press controls.
enum class Key { Tab, Escape, Enter, Space, Up, Down, Left, Right, Home, End, Backspace };

// "Tab", "Escape", "Enter", ... as written in scenarios; case matters.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace rt

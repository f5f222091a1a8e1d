#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Pieces shared by the custom date and duration patterns.
namespace rt::pattern {

// `value` in at least `width` digits, zeros after any sign.
inline std::string Pad(int64_t value, int width) {
    std::string s = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, width - s.size(), '0');
    }
    return value < 0 ? "-" + s : s;
}

// How many times format[i] repeats from i on ("yyyy" -> 4).
inline int RepeatCount(std::string_view format, size_t i) {
    size_t j = i;
    while (j < format.size() && format[j] == format[i]) {
        ++j;
    }
    return static_cast<int>(j - i);
}

}  // namespace rt::pattern

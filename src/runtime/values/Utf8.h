#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Standard UTF-8, one character at a time.
class Utf8 {
public:
    // Encodes `c` in one to four bytes with no checks, so a surrogate takes
    // three bytes (as Java's modified form needs); `c` is at most U+10FFFF.
    static void Append(std::string& out, char32_t c);
    // The character at `i`, moving `i` past it; strict, so an overlong form,
    // a surrogate, anything past U+10FFFF or a cut-off sequence gives nothing
    // and moves `i` one byte. `i` must be inside `text`.
    static std::optional<char32_t> Next(std::string_view text, size_t& i);
};

}  // namespace rt

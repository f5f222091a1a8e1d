#include "runtime/platform/java/ModifiedUtf8.h"

#include <cstdint>

namespace rt::java {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one character of UTF-8 at `i`, moving past it. With `modified`, the
// two-byte NUL and three-byte surrogates are what they are in Java's form;
// otherwise they are invalid. Gives U+FFFD (moving one byte) for a bad one.
char32_t Next(const std::string& text, size_t& i, bool modified) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    size_t length = lead < 0x80                        ? 1
                    : (lead >> 5) == 0x6               ? 2
                    : (lead >> 4) == 0xE               ? 3
                    : (lead >> 3) == 0x1E && !modified ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool nul = modified && length == 2 && c == 0;
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if ((c < kSmallest[length] && !nul) || c > 0x10FFFF || (surrogate && !modified) ||
        (modified && length == 1 && c == 0)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

}  // namespace

std::string ModifiedUtf8::FromUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Next(utf8, i, false);
        if (c == 0) {
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            c -= 0x10000;
            Append(out, 0xD800 + (c >> 10));
            Append(out, 0xDC00 + (c & 0x3FF));
        } else {
            Append(out, c);
        }
    }
    return out;
}

std::string ModifiedUtf8::ToUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        char32_t c = Next(modified, i, true);
        if (c >= 0xD800 && c <= 0xDBFF) {
            size_t after = i;
            char32_t low = after < modified.size() ? Next(modified, after, true) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i = after;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = kReplacement;
        }
        Append(out, c);
    }
    return out;
}

}  // namespace rt::java

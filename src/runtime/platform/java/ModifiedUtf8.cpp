#include "runtime/platform/java/ModifiedUtf8.h"

#include <cstdint>

#include "runtime/values/Utf8.h"

namespace rt::java {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one character of a VM's form at `i`, moving past it: the two-byte
// NUL and three-byte surrogates are allowed, and so is a well-formed
// four-byte sequence, which Android's runtime writes where HotSpot writes a
// surrogate pair. A raw NUL is not. Gives U+FFFD (moving one byte) for a
// bad one.
char32_t NextModified(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead == 0) {
        ++i;
        return kReplacement;
    }
    if (lead == 0xC0 && i + 2 <= text.size() && byte(i + 1) == 0x80) {
        i += 2;
        return 0;
    }
    // ED A0..BF xx is a surrogate, which strict decoding refuses.
    if (lead == 0xED && i + 3 <= text.size() && (byte(i + 1) & 0xE0) == 0xA0 &&
        (byte(i + 2) & 0xC0) == 0x80) {
        char32_t c = 0xD000 | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
        i += 3;
        return c;
    }
    return Utf8::Next(text, i).value_or(kReplacement);
}

}  // namespace

std::string ModifiedUtf8::FromUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Utf8::Next(utf8, i).value_or(kReplacement);
        if (c == 0) {
            out += "\xC0\x80";
        } else if (c >= 0x10000) {
            c -= 0x10000;
            Utf8::Append(out, 0xD800 + (c >> 10));
            Utf8::Append(out, 0xDC00 + (c & 0x3FF));
        } else {
            Utf8::Append(out, c);
        }
    }
    return out;
}

std::string ModifiedUtf8::ToUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size();) {
        char32_t c = NextModified(modified, i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            size_t after = i;
            char32_t low = after < modified.size() ? NextModified(modified, after) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i = after;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            } else {
                c = kReplacement;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = kReplacement;
        }
        Utf8::Append(out, c);
    }
    return out;
}

}  // namespace rt::java

/*
 * Checks UTF-8 encoding and decoding at the code points where the byte length changes, and
 * decoding of malformed input. Append adds one code point to a string, while Next reads one at an
 * index and moves that index.
 */
#include "runtime/values/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Utf8, EncodesEachLengthAtItsEdges) {
    const struct {
        char32_t c;
        std::string bytes;
    } cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD800, "\xED\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    // The surrogate 0xD800 is encoded as three ordinary bytes, although the decoder rejects those
    // same bytes.
    for (const auto& test : cases) {
        std::string out;
        rt::Utf8::Append(out, test.c);
        EXPECT_EQ(out, test.bytes) << std::hex << static_cast<unsigned>(test.c);
    }
}

TEST(Utf8, DecodesStrictlyAndSaysHowFarItMoved) {
    const struct {
        std::string text;
        std::optional<char32_t> c;
        size_t after;
    } cases[] = {
        {"A", U'A', 1},
        {"\xC2\x80", 0x80, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\xC0\x80", std::nullopt, 1},              // overlong NUL
        {"\xE0\x9F\xBF", std::nullopt, 1},          // overlong
        {"\xF0\x8F\xBF\xBF", std::nullopt, 1},      // overlong
        {"\xED\xA0\x80", std::nullopt, 1},          // surrogate
        {"\xF4\x90\x80\x80", std::nullopt, 1},      // past U+10FFFF
        {"\xE2\x82", std::nullopt, 1},              // cut off
        {"\xE2\x28\xA1", std::nullopt, 1},          // not a continuation
        {"\x80", std::nullopt, 1},                  // stray continuation
        {"\xF8\x88\x80\x80\x80", std::nullopt, 1},  // no such lead
    };
    // On malformed input Next returns nothing and moves one byte, however long the sequence
    // claimed to be. A caller's loop therefore still advances, and can pick up the "(" inside E2
    // 28 A1.
    for (const auto& test : cases) {
        size_t i = 0;
        EXPECT_EQ(rt::Utf8::Next(test.text, i), test.c) << testing::PrintToString(test.text);
        EXPECT_EQ(i, test.after) << testing::PrintToString(test.text);
    }
}

}  // namespace

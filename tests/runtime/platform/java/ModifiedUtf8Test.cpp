/*
 * Checks the conversion between standard UTF-8 and the modified form that JNI uses. FromUtf8 goes
 * toward Java and ToUtf8 comes back; the first test runs good text through both, the second feeds
 * each direction broken bytes and expects U+FFFD in their place, never an error.
 */
#include "runtime/platform/java/ModifiedUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::java::ModifiedUtf8;

// What each VM hands over for a text: HotSpot writes a character beyond
// U+FFFF as a surrogate pair (six bytes), Android's runtime as one four-byte
// sequence; both write NUL as C0 80. Toward Java the pair form is written.
TEST(ModifiedUtf8, ReadsTheFormsOfBothVirtualMachinesAndWritesJavas) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string hotspot;
        std::string art;
    };
    // The length is needed: built from the literal alone, the string would be empty.
    const std::string nul("\0", 1);
    // U+1F600 is the pair D83D DE00, and each half is written as three bytes: ED A0 BD, then ED B8
    // 80. The NUL literals are split before "b" because b is a hex digit and would be read as part
    // of the \x80 escape.
    const Case cases[] = {
        {"ASCII", "abc", "abc", "abc"},
        {"NUL", "a" + nul + "b",
         "a\xC0\x80"
         "b",
         "a\xC0\x80"
         "b"},
        {"two and three bytes", "\xC3\xA9\xE8\xBF\x9E", "\xC3\xA9\xE8\xBF\x9E",
         "\xC3\xA9\xE8\xBF\x9E"},
        {"emoji", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
        {"lowest supplementary character", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80",
         "\xF0\x90\x80\x80"},
        {"highest character", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"emoji beside NUL", nul + "\xF0\x9F\x91\x8D" + nul,
         "\xC0\x80\xED\xA0\xBD\xED\xB1\x8D\xC0\x80", "\xC0\x80\xF0\x9F\x91\x8D\xC0\x80"},
        {"two emoji in a row", "\xF0\x9F\x98\x80\xF0\x9F\x87\xBA",
         "\xED\xA0\xBD\xED\xB8\x80\xED\xA0\xBC\xED\xB7\xBA", "\xF0\x9F\x98\x80\xF0\x9F\x87\xBA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModifiedUtf8::FromUtf8(c.utf8), c.hotspot);
        EXPECT_EQ(ModifiedUtf8::ToUtf8(c.hotspot), c.utf8);
        EXPECT_EQ(ModifiedUtf8::ToUtf8(c.art), c.utf8);
    }
}

TEST(ModifiedUtf8, BrokenInputBecomesReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string input;
        bool fromJava;
        std::string expected;
    };
    // Broken bytes are replaced one by one, so a cut-off E8 BF gives two marks. A lone surrogate
    // depends on the direction: ED A0 BD is three bad bytes in UTF-8, but one complete unit from
    // Java and so a single mark.
    const Case cases[] = {
        {"stray continuation byte", "a\x80z", false, "a" + replacement + "z"},
        {"cut-off sequence", "a\xE8\xBF", false, "a" + replacement + replacement},
        {"overlong slash", "\xC0\xAF", false, replacement + replacement},
        {"surrogate in UTF-8", "\xED\xA0\xBD", false, replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false,
         replacement + replacement + replacement + replacement},
        {"lone high surrogate from Java", "\xED\xA0\xBDx", true, replacement + "x"},
        {"lone low surrogate from Java", "\xED\xB8\x80", true, replacement},
        {"raw NUL from Java", std::string("a\0b", 3), true, "a" + replacement + "b"},
        {"overlong four-byte form from Java", "\xF0\x8F\xBF\xBF", true,
         replacement + replacement + replacement + replacement},
        {"four-byte form beyond U+10FFFF from Java", "\xF4\x90\x80\x80", true,
         replacement + replacement + replacement + replacement},
        {"cut-off four-byte form from Java", "\xF0\x9F\x98x", true,
         replacement + replacement + replacement + "x"},
        {"four-byte form cut off at the end from Java", "\xF0\x9F\x98", true,
         replacement + replacement + replacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out =
            c.fromJava ? ModifiedUtf8::ToUtf8(c.input) : ModifiedUtf8::FromUtf8(c.input);
        // Expected texts are written in UTF-8. Output meant for Java is in the modified form, so
        // the expectation is converted the same way before comparing.
        EXPECT_EQ(out, c.fromJava ? c.expected : ModifiedUtf8::FromUtf8(c.expected));
    }
}

}  // namespace

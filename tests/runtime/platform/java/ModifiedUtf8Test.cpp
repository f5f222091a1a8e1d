#include "runtime/platform/java/ModifiedUtf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::java::ModifiedUtf8;

TEST(ModifiedUtf8, EncodesNulAndSupplementaryCharactersAsJavaDoesAndBack) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string modified;
    };
    const Case cases[] = {
        {"ASCII", "abc", "abc"},
        {"NUL", std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},
        {"two and three bytes", "\xC3\xA9\xE8\xBF\x9E", "\xC3\xA9\xE8\xBF\x9E"},
        {"emoji as a surrogate pair", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
        {"highest character", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModifiedUtf8::FromUtf8(c.utf8), c.modified);
        EXPECT_EQ(ModifiedUtf8::ToUtf8(c.modified), c.utf8);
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
    const Case cases[] = {
        {"stray continuation byte", "a\x80z", false, "a" + replacement + "z"},
        {"cut-off sequence", "a\xE8\xBF", false, "a" + replacement + replacement},
        {"overlong slash", "\xC0\xAF", false, replacement + replacement},
        {"surrogate in UTF-8", "\xED\xA0\xBD", false, replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false,
         replacement + replacement + replacement + replacement},
        {"lone high surrogate from Java", "\xED\xA0\xBDx", true, replacement + "x"},
        {"lone low surrogate from Java", "\xED\xB8\x80", true, replacement},
        {"four-byte form from Java", "\xF0\x9F\x98\x80", true,
         replacement + replacement + replacement + replacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out =
            c.fromJava ? ModifiedUtf8::ToUtf8(c.input) : ModifiedUtf8::FromUtf8(c.input);
        EXPECT_EQ(out, c.fromJava ? c.expected : ModifiedUtf8::FromUtf8(c.expected));
    }
}

}  // namespace

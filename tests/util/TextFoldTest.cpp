/*
 * Checks that TextFold reduces text to a form without case or accents, and that Contains finds a
 * query by comparing such forms.
 */
#include "util/TextFold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::TextFold;

TEST(TextFold, MatchesIgnoringCaseAndAccents) {
    struct Case {
        std::string text, query;
        bool found;
    };
    // Folding can change the length: "ß" becomes "ss" and the ligature "ﬁ" becomes "fi". Spaces
    // still count, so "japan " is not found in "Japan", while an empty query is found.
    const std::vector<Case> cases = {
        {"Türkiye", "Turkiye", true},
        {"Türkiye", "türk", true},
        {"Türkiye", "TÜRK", true},
        {"Türkiye", "ürk", true},
        {"Côte d'Ivoire", "cote", true},
        {"Côte d'Ivoire", "ÔTE D", true},
        // Accents typed as combining marks fold like precomposed ones.
        {"Türkiye", "tu\xcc\x88rk", true},
        {"Straße", "STRASSE", true},
        {"ﬁnland", "fin", true},
        {"United States", "united", true},
        {"United States", "", true},
        {"Germany", "many", true},
        {"Germany", "France", false},
        {"Japan", "japan ", false},
        {"Turkey", "Türkiye", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFold::Contains(c.text, c.query), c.found) << c.text << " / " << c.query;
}

// Every ASCII character folds alone as it folds beside a letter that takes
// the whole of Unicode's rules.
TEST(TextFold, AsciiFoldsAsUnicodeDoes) {
    for (int c = 0; c < 0x80; ++c) {
        // The count constructor keeps code 0 as a real one-character string.
        const std::string ascii(1, static_cast<char>(c));
        EXPECT_EQ(TextFold::Fold(ascii) + "e", TextFold::Fold(ascii + "\xc3\x89")) << "code " << c;
    }
}

TEST(TextFold, InvalidUtf8FoldsToNothing) {
    // One bad byte discards the whole result, including the valid "abc" before it. "\xc3" alone
    // fails because its continuation byte is absent.
    EXPECT_EQ(TextFold::Fold("abc\xff"), "");
    EXPECT_EQ(TextFold::Fold("\xc3"), "");
    EXPECT_EQ(TextFold::Fold("ABC"), "abc");
}

}  // namespace

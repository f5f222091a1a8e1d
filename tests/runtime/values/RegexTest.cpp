/*
 * Checks regular expression matching, replacement and error reporting, including text beyond
 * ASCII.
 */
#include "runtime/values/Regex.h"

#include <gtest/gtest.h>

#include "runtime/core/Errors.h"

namespace {

TEST(Regex, LookBehindAndLookAheadSplitCamelCase) {
    // In "MaxHP" the M matches because a small letter follows and the H because one precedes, but
    // P has neither, so HP stays together.
    rt::Regex words("((?<=[a-z])[A-Z]|[A-Z](?=[a-z]))");
    EXPECT_EQ(words.Replace("playerName", " $1"), "player Name");
    EXPECT_EQ(words.Replace("XMLParser", " $1"), "XML Parser");
    EXPECT_EQ(words.Replace("MaxHP", " $1"), " Max HP");
    EXPECT_EQ(rt::Regex::Replace("m_m_x", "^m_", ""), "m_x");
}

TEST(Regex, MatchesReportGroupsAndPositions) {
    rt::Regex r("(\\d+)(x)?");
    std::vector<rt::Regex::Match> all = r.Matches("a12 b3x");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].index, 1u);
    EXPECT_EQ(all[0].value, "12");
    EXPECT_FALSE(all[0].groups[2].success);
    EXPECT_EQ(all[1].groups[2].value, "x");
    // An empty pattern matches around each of the three characters; ñ is two bytes but is not
    // split.
    EXPECT_EQ(rt::Regex("").Matches("añb").size(), 4u);
    EXPECT_TRUE(rt::Regex("ÄB", rt::RegexOptions::IgnoreCase).IsMatch("xäb"));
    EXPECT_FALSE(rt::Regex::IsMatch("abc", "^b"));
    EXPECT_EQ(rt::Regex("b").Replace("abcb", "[$0$$]"), "a[b$]c[b$]");
    // Bytes that are not valid UTF-8 do not stop the search.
    EXPECT_TRUE(
        rt::Regex("b").IsMatch(std::string("\xff\xfe"
                                           "b",
                                           3)));
}

TEST(Regex, BadPatternsAndReplacementsAreArgumentErrors) {
    EXPECT_THROW(rt::Regex("(a"), rt::ArgumentError);
    // A look-behind of unbounded length is refused.
    EXPECT_THROW(rt::Regex("(?<=a+)b"), rt::ArgumentError);
    EXPECT_THROW(rt::Regex("a").Replace("a", "$9"), rt::ArgumentError);
}

}  // namespace

/*
 * Checks how scenario text is split into steps, each with its words and its line number, and how
 * bad text is refused. Parse either gives all steps or an error with its line and no steps. Quote
 * is its counterpart: a quoted text has to parse back to one identical word.
 */
#include "runtime/scenario/ScenarioParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// Eight lines give five steps: the comment and the two blank lines yield none but still count, so
// the steps keep the line numbers of the source. A # opens a comment only where a word could
// begin, so a#b stays whole, as does a # inside quotes.
TEST(ScenarioParser, ReadsWordsQuotedTextAndCommentsWithTheirLines) {
    auto result = rt::ScenarioParser::Parse(
        "# a scenario\n"
        "mode phone\r\n"
        "\n"
        "   \t\n"
        "advance 1.5   # seconds\n"
        "expect text MainMenu/Status \"VPN Connecting...\"\n"
        "\ttype Form/Name \"\" # empty\n"
        "log a#b \"# kept\"");
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.steps.size(), 5u);
    EXPECT_EQ(result.steps[0].line, 2);
    EXPECT_EQ(result.steps[0].Words(), (Words{"mode", "phone"}));
    EXPECT_EQ(result.steps[1].line, 5);
    EXPECT_EQ(result.steps[1].Text(), "advance 1.5");
    EXPECT_EQ(result.steps[2].Words(),
              (Words{"expect", "text", "MainMenu/Status", "VPN Connecting..."}));
    EXPECT_EQ(result.steps[3].Words(), (Words{"type", "Form/Name", ""}));
    // Text() writes the words out again without the comment and quotes the empty one, which would
    // otherwise vanish.
    EXPECT_EQ(result.steps[3].Text(), "type Form/Name \"\"");
    EXPECT_EQ(result.steps[4].line, 8);
    EXPECT_EQ(result.steps[4].Words(), (Words{"log", "a#b", "# kept"}));
}

TEST(ScenarioParser, SkipsAByteOrderMarkAtTheStartOnly) {
    auto result = rt::ScenarioParser::Parse("\xEF\xBB\xBFmode phone\nlog \xEF\xBB\xBFx\n");
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[0].line, 1);
    EXPECT_EQ(result.steps[0].Words(), (Words{"mode", "phone"}));
    EXPECT_EQ(result.steps[0].Text(), "mode phone");
    // Further on it is a character of the text like any other.
    EXPECT_EQ(result.steps[1].Words(), (Words{"log", "\xEF\xBB\xBFx"}));
    auto markOnly = rt::ScenarioParser::Parse("\xEF\xBB\xBF");
    EXPECT_TRUE(markOnly.Ok() && markOnly.steps.empty()) << markOnly.error;
}

TEST(ScenarioParser, QuoteReadsBackToTheSameText) {
    // A raw line break would end the step, so Quote has to escape it; the check for exactly one
    // step covers that.
    for (std::string text : {"", "plain", "two words", "say \"hi\"", "back\\slash", "line\nbreak",
                             "tab\tand\rreturn", "# hash", "中文"}) {
        auto result = rt::ScenarioParser::Parse("log " + rt::ScenarioParser::Quote(text));
        ASSERT_TRUE(result.Ok()) << result.error << " for " << text;
        ASSERT_EQ(result.steps.size(), 1u);
        EXPECT_EQ(result.steps[0].Words(), (Words{"log", text}));
    }
}

TEST(ScenarioParser, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        std::string line;
        std::string error;
    };
    // The last entry gives its length, 7, so that the text goes on past the NUL.
    const Case cases[] = {
        {"log \"open", "not closed"},
        {"log \"bad \\q escape\"", "unknown escape \\q"},
        {"log \"ends \\", "backslash ends the line"},
        {"log ab\"c\"", "a quote inside a word"},
        {"log \"a\"b", "followed by a space"},
        {"log \xC0\xAF", "not valid UTF-8"},          // overlong '/'
        {"log \xED\xA0\x80", "not valid UTF-8"},      // a surrogate
        {"log \x80", "not valid UTF-8"},              // a lone continuation byte
        {"log \xE4\xB8", "not valid UTF-8"},          // cut short
        {"log \xF4\x90\x80\x80", "not valid UTF-8"},  // past U+10FFFF
        {"log a\x01z", "control character"},
        {std::string("log a\0z", 7), "control character"},
    };
    for (const Case& c : cases) {
        // The bad line is third, after two good ones. That makes errorLine 3 a real count, and the
        // empty step list shows that steps already read are dropped.
        auto result =
            rt::ScenarioParser::Parse("mode phone\nadvance 1\n" + c.line + "\nframes 2\n");
        EXPECT_FALSE(result.Ok()) << c.line;
        EXPECT_EQ(result.errorLine, 3) << c.line;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.line << ": " << result.error;
        EXPECT_TRUE(result.steps.empty());
    }
}

}  // namespace

/*
 * Checks the text helpers of TextUtil: formatting through a builder cached per thread, line
 * splitting, dotted type names and display labels for fields. The formatting tests also look at
 * the cached builder's capacity, which is zero on a thread that has not formatted yet.
 */
#include "util/TextUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Errors.h"

namespace velmora_test {
// Lives in a named namespace because the expected full names include that namespace.
struct PlayerStats {};
}  // namespace velmora_test

namespace {

using velmora::TextUtil;

TEST(TextUtil, FormatReusesAClearedBuilder) {
    EXPECT_EQ(TextUtil::Format(std::string("{0}+{1}"), 1, 2), "1+2");
    EXPECT_EQ(TextUtil::Format(std::string("{0}"), "x"), "x");
    EXPECT_EQ(TextUtil::Format(std::string("{0}{1}{2}"), 1, 2.5, "c"), "12.5c");
    std::vector<TextUtil::Arg> args{1, "b", 2.5f, rt::Decimal(4)};
    // Item {2,5:0.00} turns 2.5 into "2.50" and pads it to width 5, which is where the space after
    // "4" comes from. Items may use the arguments in any order.
    EXPECT_EQ(TextUtil::Format(std::string("{3}{2,5:0.00}{1}{0}"), &args), "4 2.50b1");
    EXPECT_GE(TextUtil::CachedBuilderCapacity(), 1024u);
}

TEST(TextUtil, FormatErrors) {
    try {
        TextUtil::Format(std::nullopt, 1);
        // Reached only if nothing was thrown, so a call that wrongly succeeds cannot pass
        // unnoticed.
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Format is invalid.");
    }
    try {
        TextUtil::Format(std::string("{0}"), nullptr);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Args is invalid.");
    }
    EXPECT_THROW(TextUtil::Format(std::string("{1}"), 1), rt::FormatError);
    EXPECT_THROW(TextUtil::Format(std::string("{0"), 1), rt::FormatError);
    // A failed call leaves nothing behind for the next one.
    EXPECT_EQ(TextUtil::Format(std::string("ok {0}"), 1), "ok 1");
}

TEST(TextUtil, EachThreadGetsItsOwnBuilder) {
    // The starting values are the opposite of what is expected, so the checks fail if the worker
    // does not write them.
    size_t otherBefore = 1, otherAfter = 0;
    std::string otherText;
    EXPECT_EQ(TextUtil::Format(std::string("main {0}"), 1), "main 1");
    std::thread worker([&] {
        otherBefore = TextUtil::CachedBuilderCapacity();
        otherText = TextUtil::Format(std::string("worker {0}"), 2);
        otherAfter = TextUtil::CachedBuilderCapacity();
    });
    // The join must come before the checks, since the worker writes these locals through
    // references.
    worker.join();
    EXPECT_EQ(otherBefore, 0u);
    EXPECT_EQ(otherText, "worker 2");
    EXPECT_GE(otherAfter, 1024u);
}

TEST(TextUtil, SplitToLinesOnEveryKindOfBreak) {
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> lines;
    };
    // "\r\n" counts as one break, but "\n\r" as two. A break ends a line and does not start
    // another, so "c\r" adds no empty line at the end and "\n" alone gives one empty line.
    const std::vector<Case> cases = {
        {"a\r\nb\n\nc\r", {"a", "b", "", "c"}},
        {"no breaks", {"no breaks"}},
        {"", {}},
        {std::nullopt, {}},
        {"\n", {""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::SplitToLines(c.text), c.lines) << c.text.value_or("(null)");
    }
}

TEST(TextUtil, GetFullNameJoinsNamespacesWithDots) {
    EXPECT_EQ(TextUtil::GetFullName<velmora_test::PlayerStats>(std::nullopt),
              "velmora_test.PlayerStats");
    // An empty field name is treated like an absent one, so no dot is left at the end.
    EXPECT_EQ(TextUtil::GetFullName<velmora_test::PlayerStats>(std::string("")),
              "velmora_test.PlayerStats");
    EXPECT_EQ(TextUtil::GetFullName<velmora_test::PlayerStats>(std::string("Speed")),
              "velmora_test.PlayerStats.Speed");
    try {
        TextUtil::GetFullName(nullptr, std::string("x"));
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Type is invalid.");
    }
}

TEST(TextUtil, FieldNameForDisplay) {
    struct Case {
        std::optional<std::string> field;
        const char* label;
    };
    // One leading "m_" is removed, so "m_m_A" keeps its second. A space goes before a capital that
    // starts a new word, and a run of capitals stays together: "XMLParser" splits before the "P"
    // that a small letter follows.
    const std::vector<Case> cases = {
        {"m_playerName", "player Name"},
        {"m_FirstOpenApp", "First Open App"},
        {"XMLParser", "XML Parser"},
        {"MaxHP", "Max HP"},
        {"speed", "speed"},
        {"", ""},
        {std::nullopt, ""},
        {"am_x", "am_x"},
        {"m_m_A", "m_A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::FieldNameForDisplay(c.field), c.label) << c.field.value_or("(null)");
    }
}

}  // namespace

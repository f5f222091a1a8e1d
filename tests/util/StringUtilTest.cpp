/*
 * Runs tables of input and expected output through the number readers and the file name extractor
 * of StringUtil. Unreadable numbers give zero, while a path without a usable name range throws.
 */
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/values/Culture.h"

namespace {

using velmora::StringUtil;

TEST(StringUtil, NumbersReadLenientlyAsZero) {
    struct Case {
        std::optional<std::string> text;
        int32_t asInt;
        float asFloat;
        int64_t asLong;
    };
    // The integer readers give 0 for fractions, separators and exponents, which ToFloat accepts.
    // 9223372036854775808 is one above the int64_t maximum, so ToLong gives 0, yet its negative is
    // exactly INT64_MIN and fits. 1e99 is beyond float and gives 0.
    const std::vector<Case> cases = {
        {" 12 ", 12, 12.0f, 12},
        {"1.5", 0, 1.5f, 0},
        {"abc", 0, 0.0f, 0},
        {"", 0, 0.0f, 0},
        {std::nullopt, 0, 0.0f, 0},
        {"9223372036854775808", 0, 9223372036854775808.0f, 0},
        {"-9223372036854775808", 0, -9223372036854775808.0f, INT64_MIN},
        {"1,000.5", 0, 1000.5f, 0},
        {"1e3", 0, 1000.0f, 0},
        {"1e99", 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        const std::string label = c.text.value_or("(null)");
        EXPECT_EQ(StringUtil::ToInt(c.text), c.asInt) << label;
        EXPECT_EQ(StringUtil::ToFloat(c.text), c.asFloat) << label;
        EXPECT_EQ(StringUtil::ToLong(c.text), c.asLong) << label;
    }
    // The culture is shared state, so the destructor puts the invariant one back however the test
    // ends.
    struct Restore {
        ~Restore() { rt::Culture::SetCurrent(rt::Culture::Invariant()); }
    } restore;
    rt::Culture::SetCurrent(rt::Culture::German());
    EXPECT_EQ(StringUtil::ToFloat(std::string("1,5")), 1.5f);
}

TEST(StringUtil, GetFileNameTakesWhatIsBetweenTheLastSlashAndDot) {
    struct Case {
        const char* path;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"Audio/Music/theme.mp3", "theme"},
        {"theme.mp3", "theme"},
        {"a.b/c.txt", "c"},
        {"dir/.hidden", ""},
        {"a/b.tar.gz", "b.tar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::GetFileName(std::string(c.path)), c.name) << c.path;
    }
    // In "a.b/c" the last dot, at index 1, comes before the slash at index 3, which leaves no
    // range to take.
    for (const char* bad : {"dir/file", "a.b/c", "plain"}) {
        EXPECT_THROW(StringUtil::GetFileName(std::string(bad)), rt::OutOfRangeError) << bad;
    }
    EXPECT_THROW(StringUtil::GetFileName(std::nullopt), rt::NullReferenceError);
}

}  // namespace

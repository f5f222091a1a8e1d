/*
 * Checks the text-to-number parsers for integers, floating point and decimals, each of which
 * accepts a different syntax. Table rows pair a text with the expected outcome: a value, a format
 * error for text of the wrong shape, or an overflow for well-formed text outside the range.
 * Outcome turns the exceptions into that enum so one loop can check successes and failures alike,
 * and the value is compared only on success.
 */
#include "runtime/values/Parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/Errors.h"

namespace {

using rt::Culture;
using rt::Parse;

enum class Want { Ok, Format, Overflow };

// Runs the callable and reports which exception ended it, if any. The parsed value leaves through
// a variable the lambda captures by reference, because the return value is dropped. An exception
// of another type is not caught and fails the test.
template <class F>
Want Outcome(F&& parse) {
    try {
        parse();
        return Want::Ok;
    } catch (const rt::FormatError&) {
        return Want::Format;
    } catch (const rt::OverflowError&) {
        return Want::Overflow;
    }
}

TEST(Parse, Int32AcceptsWhiteSpaceAndALeadingSignOnly) {
    struct Case {
        const char* text;
        Want want;
        int32_t value;
    };
    // Shape and range fail differently: 2147483648 is one past the maximum and overflows, as does
    // any longer run of digits, while a point, group separator, exponent or trailing sign is a
    // format error. White space may surround the number but not follow its sign.
    const std::vector<Case> cases = {
        {"42", Want::Ok, 42},
        {" \t-7 \r\n", Want::Ok, -7},
        {"+5", Want::Ok, 5},
        {"0007", Want::Ok, 7},
        {"2147483647", Want::Ok, INT32_MAX},
        {"-2147483648", Want::Ok, INT32_MIN},
        {"2147483648", Want::Overflow, 0},
        {"-2147483649", Want::Overflow, 0},
        {"99999999999999999999999", Want::Overflow, 0},
        {"", Want::Format, 0},
        {"   ", Want::Format, 0},
        {"-", Want::Format, 0},
        {"1.5", Want::Format, 0},
        {"1,000", Want::Format, 0},
        {"5-", Want::Format, 0},
        {"- 5", Want::Format, 0},
        {"1e3", Want::Format, 0},
        {"12a", Want::Format, 0},
        {"--1", Want::Format, 0},
    };
    for (const Case& c : cases) {
        int32_t got = 0;
        EXPECT_EQ(Outcome([&] { got = Parse::Int32(c.text, Culture::Invariant()); }), c.want)
            << c.text;
        if (c.want == Want::Ok) {
            EXPECT_EQ(got, c.value) << c.text;
        }
        // The Try form folds both kinds of failure into an empty optional.
        EXPECT_EQ(Parse::TryInt32(c.text, Culture::Invariant()).has_value(), c.want == Want::Ok)
            << c.text;
    }
}

TEST(Parse, Int64CoversItsWholeRange) {
    EXPECT_EQ(Parse::Int64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Parse::Int64(" -9223372036854775808 "), INT64_MIN);
    EXPECT_THROW(Parse::Int64("9223372036854775808"), rt::OverflowError);
    EXPECT_THROW(Parse::Int64("1.0"), rt::FormatError);
}

TEST(Parse, DoubleAcceptsSeparatorsAndExponent) {
    struct Case {
        const char* text;
        Want want;
        double value;
    };
    // Group separators and an exponent may be combined: -1,234.5e-1 is -1234.5 / 10, or -123.45.
    // Too large a result overflows, but too small a one, 1e-400, quietly becomes 0. A zero
    // mantissa stays zero under even an enormous exponent, so the exponent alone must not decide
    // overflow.
    const std::vector<Case> cases = {
        {"1.5", Want::Ok, 1.5},
        {"  -1,234.5e-1 ", Want::Ok, -123.45},
        {".5", Want::Ok, 0.5},
        {"5.", Want::Ok, 5},
        {"1E3", Want::Ok, 1000},
        {"1e+3", Want::Ok, 1000},
        {"1e", Want::Format, 0},
        {"1e+", Want::Format, 0},
        {",5", Want::Format, 0},
        {".", Want::Format, 0},
        {"1.2.3", Want::Format, 0},
        {"5-", Want::Format, 0},
        {"1e400", Want::Overflow, 0},
        {"-1e400", Want::Overflow, 0},
        {"1e-400", Want::Ok, 0},
        {"1e999999999999999999999", Want::Overflow, 0},
        {"0e999999999999999999999", Want::Ok, 0},
        {"0.1", Want::Ok, 0.1},
        {"17976931348623157000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000"
         "0000000000",
         Want::Ok, std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a parse that left this untouched could not pass as a success.
        double got = -1;
        EXPECT_EQ(Outcome([&] { got = Parse::Double(c.text, Culture::Invariant()); }), c.want)
            << c.text;
        if (c.want == Want::Ok) {
            EXPECT_EQ(got, c.value) << c.text;
        }
    }
    EXPECT_TRUE(std::isnan(Parse::Double(" NaN ")));
    EXPECT_EQ(Parse::Double("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Parse::Double("infinity"), std::numeric_limits<double>::infinity());
}

TEST(Parse, FloatRoundsOnceToTheNearestFloat) {
    EXPECT_EQ(Parse::Float("1.5"), 1.5f);
    EXPECT_EQ(Parse::Float("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, halfway between two neighbouring floats, and the tie goes to the one
    // with the even mantissa, 16777216.
    EXPECT_EQ(Parse::Float("16777217"), 16777216.0f);
    EXPECT_EQ(Parse::Float("3.4028235e38"), std::numeric_limits<float>::max());
    // This is above the largest float, about 3.4028235e38, though a double would hold it.
    EXPECT_THROW(Parse::Float("3.5e38"), rt::OverflowError);
    EXPECT_EQ(Parse::Float("1e-50"), 0.0f);
}

TEST(Parse, DecimalAcceptsTrailingSignAndGroupsButNoExponent) {
    struct Case {
        const char* text;
        Want want;
        const char* value;
    };
    // A sign may stand before or after the number, but not both. Surplus decimals are rounded
    // away: 1.5e-28 becomes 2e-28, and 0.49e-28 becomes zero with all 28 decimals kept. Surplus
    // integer digits cannot be dropped, so one above the maximum overflows. Leading zeros do not
    // use up precision.
    const std::vector<Case> cases = {
        {"1.50", Want::Ok, "1.50"},
        {" 1,234.5 ", Want::Ok, "1234.5"},
        {"5-", Want::Ok, "-5"},
        {"+5", Want::Ok, "5"},
        {"5+", Want::Ok, "5"},
        {"-5-", Want::Format, ""},
        {"1e3", Want::Format, ""},
        {"", Want::Format, ""},
        {"abc", Want::Format, ""},
        {"1.5k", Want::Format, ""},
        {"79228162514264337593543950335", Want::Ok, "79228162514264337593543950335"},
        {"79228162514264337593543950336", Want::Overflow, ""},
        {"792281625142643375935439503350", Want::Overflow, ""},
        {"0.00000000000000000000000000015", Want::Ok, "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000049", Want::Ok, "0.0000000000000000000000000000"},
        {"1.2345678901234567890123456789", Want::Ok, "1.2345678901234567890123456789"},
        {"12.345678901234567890123456789", Want::Ok, "12.345678901234567890123456789"},
        {"123.45678901234567890123456789", Want::Ok, "123.45678901234567890123456789"},
        {"7922816251426433759354395033.55", Want::Ok, "7922816251426433759354395034"},
        {"00000000000000000000000000000000000001.0", Want::Ok, "1.0"},
    };
    for (const Case& c : cases) {
        rt::Decimal got;
        EXPECT_EQ(Outcome([&] { got = Parse::Decimal(c.text, Culture::Invariant()); }), c.want)
            << c.text;
        if (c.want == Want::Ok) {
            EXPECT_EQ(got.ToString(Culture::Invariant()), c.value) << c.text;
        }
    }
}

TEST(Parse, UsesTheCultureSeparators) {
    const Culture& de = Culture::German();
    EXPECT_EQ(Parse::Decimal("1.234,50", de).ToString(de), "1234,50");
    EXPECT_EQ(Parse::Double("-1.234,5", de), -1234.5);
    // In German the comma is the decimal point, and a number can have just one.
    EXPECT_THROW(Parse::Decimal("1,2,3", de), rt::FormatError);
    EXPECT_EQ(Parse::Decimal("1,234.5", Culture::Invariant()).ToString(Culture::Invariant()),
              "1234.5");
}

TEST(Parse, IgnoresTheCLibraryLocale) {
    // An installed comma locale must not change invariant parsing (the full
    // check, which builds one when needed, is LocaleIndependenceTest).
    const char* set = nullptr;
    // setlocale returns null for a locale that is not installed, so the loop stops at the first
    // that works, which then applies to the whole process.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if ((set = std::setlocale(LC_ALL, name)) != nullptr) {
            break;
        }
    }
    if (set == nullptr) {
        GTEST_SKIP() << "no comma locale installed";
    }
    EXPECT_EQ(Parse::Double("1.5"), 1.5);
    EXPECT_EQ(Parse::Float("2.25"), 2.25f);
    EXPECT_EQ(Parse::Decimal("1.50").ToString(), "1.50");
    // Restores the default for tests that run later in this process. The checks before it use
    // EXPECT, which carries on after a mismatch, so a failed comparison still reaches this line.
    std::setlocale(LC_ALL, "C");
}

}  // namespace

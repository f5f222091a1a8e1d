/*
 * Checks how numbers and other values are turned into text, from custom digit patterns and
 * one-letter specifiers to default forms and composite strings with indexed holes. Number takes a
 * pattern or a specifier, General gives the default form, and Composite fills each hole using its
 * optional alignment and format. Cultures are passed in explicitly, apart from plain Composite,
 * and malformed formats must raise FormatError.
 */
#include "runtime/values/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "runtime/core/Errors.h"

namespace {

using rt::Culture;
using rt::Decimal;
using rt::Format;

const Culture& inv = Culture::Invariant();
Decimal D(const char* text) {
    return Decimal::Parse(text, inv);
}

TEST(Format, CustomPatternsRoundHalvesAwayFromZero) {
    struct Case {
        const char* value;
        const char* pattern;
        const char* text;
    };
    // Zeros in a pattern set a minimum width, so 100 still prints in full under "00". A trailing
    // comma divides by 1000 (1234567 gives 1234.567, then 1,235) and a percent sign multiplies by
    // 100. Semicolons separate positive, negative and zero sections, and the negative one supplies
    // its own sign marks. Digits beyond the placeholders go to the first one, so 123 under "0-0"
    // is 12-3.
    const std::vector<Case> cases = {
        {"1.5", "0", "2"},
        {"2.5", "0", "3"},
        {"-2.5", "0", "-3"},
        {"-0.4", "0", "0"},
        {"999.5", "0", "1000"},
        {"5", "00", "05"},
        {"-5", "00", "-05"},
        {"100", "00", "100"},
        {"7", "000", "007"},
        {"250.4", "000", "250"},
        {"1.5", "0.", "2"},
        {"1", "0.0", "1.0"},
        {"1.25", "0.0", "1.3"},
        {"1.234", "0.00", "1.23"},
        {"1.235", "0.00", "1.24"},
        {"999.999", "0.00", "1000.00"},
        {"0.5", "0.00000", "0.50000"},
        {"1.5", "#.##", "1.5"},
        {"0", "#", ""},
        {"1234567.891", "#,##0.00", "1,234,567.89"},
        {"1234567", "#,##0,", "1,235"},
        {"0.256", "0.0%", "25.6%"},
        {"5", "'x'0", "x5"},
        {"5", "\\#0", "#5"},
        {"-5", "0;(0)", "(5)"},
        {"0", "0;(0);zero", "zero"},
        {"12", "0-0", "1-2"},
        {"123", "0-0", "12-3"},
        {"0.5", ".00", ".50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::Number(D(c.value), c.pattern, inv), c.text)
            << c.value << " " << c.pattern;
    }
    // The quoted literal is never closed.
    EXPECT_THROW(Format::Number(D("1"), "0'", inv), rt::FormatError);
}

TEST(Format, BinaryFloatsUseTheirDecimalDigitsBeforeRounding) {
    // 2.675 is 2.67499999... in binary; its 15-digit form rounds up.
    EXPECT_EQ(Format::Number(2.675, "0.00", inv), "2.68");
    EXPECT_EQ(Format::Number(2.5, "0", inv), "3");
    EXPECT_EQ(Format::Number(-2.5f, "0", inv), "-3");
    // 0.125 is exact in binary, so this is a true tie, and it rounds away from zero.
    EXPECT_EQ(Format::Number(0.125f, "0.00", inv), "0.13");
    EXPECT_EQ(Format::Number(1e20, "0", inv), "100000000000000000000");
    EXPECT_EQ(Format::Number(std::numeric_limits<double>::quiet_NaN(), "0.00", inv), "NaN");
    EXPECT_EQ(Format::Number(75, "00", inv), "75");
    // The sign does not count toward the two digits.
    EXPECT_EQ(Format::Number(-1, "00", inv), "-01");
}

TEST(Format, GeneralFormsOfFloatAndDouble) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Floats show at most seven significant digits, so 1.0000001f prints as 1. Eight integer
    // digits switch to an exponent, as 12345678 does, and so does 0.00001, while 0.0001 stays
    // plain. Negative zero prints without its sign.
    const std::vector<FloatCase> floats = {
        {1.5f, "1.5"},
        {3.0f, "3"},
        {1.23f, "1.23"},
        {-1.23f, "-1.23"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1.0000001f, "1"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {16777216.0f, "1.677722E+07"},
        {60.0f, "60"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(Format::General(c.value, inv), c.text) << c.text;
    }
    struct DoubleCase {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 needs 17 digits because 15 would read 0.3, which is a different double.
    // 123456789012345 has 15 integer digits and stays plain; 1e15 has 16 and takes an exponent.
    const std::vector<DoubleCase> doubles = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1.0 / 3.0, "0.33333333333333331"},
        {-2.5, "-2.5"},
        {1e-7, "1E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(Format::General(c.value, inv), c.text) << c.text;
    }
    EXPECT_EQ(Format::General(1.5f, Culture::German()), "1,5");
    EXPECT_EQ(Format::General(D("1.50"), inv), "1.50");
}

TEST(Format, StandardSpecifiers) {
    EXPECT_EQ(Format::Number(1234.567, "F2", inv), "1234.57");
    EXPECT_EQ(Format::Number(1234.567, "N1", inv), "1,234.6");
    EXPECT_EQ(Format::Number(D("1234.5"), "N", Culture::German()), "1.234,50");
    EXPECT_EQ(Format::Number(42, "D5", inv), "00042");
    EXPECT_EQ(Format::Number(255, "X", inv), "FF");
    EXPECT_EQ(Format::Number(255, "x4", inv), "00ff");
    // E writes at least three exponent digits, whereas G below writes two.
    EXPECT_EQ(Format::Number(1234.5, "E2", inv), "1.23E+003");
    EXPECT_EQ(Format::Number(0.125, "P1", inv), "12.5 %");
    EXPECT_EQ(Format::Number(D("1.50"), "G", inv), "1.50");
    EXPECT_EQ(Format::Number(123456.0, "G3", inv), "1.23E+05");
    // D and X are for integers only, so a double and a Decimal are both refused.
    EXPECT_THROW(Format::Number(1.5, "D", inv), rt::FormatError);
    EXPECT_THROW(Format::Number(D("1"), "X", inv), rt::FormatError);
    EXPECT_THROW(Format::Number(1, "Q", inv), rt::FormatError);
}

TEST(Format, CompositeIndexAlignmentAndFormat) {
    EXPECT_EQ(Format::Composite("{0}+{1}", 1, 2), "1+2");
    // A hole reads index, alignment, then format: 1.5 becomes 1.50, four characters, and is padded
    // on the left to five. A negative alignment pads on the right.
    EXPECT_EQ(Format::Composite("[{1,5:0.00}]", "a", 1.5), "[ 1.50]");
    EXPECT_EQ(Format::Composite("[{0,-4}]", "ab"), "[ab  ]");
    // Width counts characters, not bytes: ü takes two bytes in UTF-8 but still gets two spaces of
    // padding.
    EXPECT_EQ(Format::Composite("[{0,3}]", "ü"), "[  ü]");
    // Doubled braces stand for literal ones, so the inner pair is the hole.
    EXPECT_EQ(Format::Composite("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format::Composite("{0} {0}", true), "True True");
    // A null pointer and an empty optional both print as nothing.
    EXPECT_EQ(Format::Composite("{0}|{1}|{2}", nullptr, std::optional<std::string>(), 'c'), "||c");
    EXPECT_EQ(Format::Composite("{0:yyyy-MM-dd}", rt::DateTime(2026, 12, 25)), "2026-12-25");
    EXPECT_EQ(Format::Composite("{0}", rt::TimeSpan(0, 1, 15)), "00:01:15");
    EXPECT_EQ(Format::CompositeWith(Culture::German(), "{0}", 1.5), "1,5");
    enum class Color { Red = 3 };
    EXPECT_EQ(Format::Composite("{0}", Color::Red), "3");
    for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:x{}", "{-1}", "{99999999999}"}) {
        EXPECT_THROW(Format::Composite(bad, 1), rt::FormatError) << bad;
    }
    // The syntax is fine here, but only index 0 has an argument.
    EXPECT_THROW(Format::Composite("{1}", 1), rt::FormatError);
}

}  // namespace

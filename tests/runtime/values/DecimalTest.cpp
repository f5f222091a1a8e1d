/*
 * Checks a decimal number type mostly through its text: table rows parse a literal, apply one
 * operation and compare the printed result, so a wrong digit and a wrong scale both show. D and S
 * do the two conversions under the invariant culture, and nearly every test leans on them, so a
 * break in parsing or printing also fails the arithmetic, rounding and conversion tests. Random
 * round trips cover the space between the hand-picked rows.
 */
#include "runtime/values/Decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/values/Culture.h"

namespace {

using rt::Decimal;

Decimal D(const char* text) {
    return Decimal::Parse(text, rt::Culture::Invariant());
}
std::string S(const Decimal& d) {
    return d.ToString(rt::Culture::Invariant());
}

TEST(Decimal, TextKeepsTheScale) {
    struct Case {
        const char* in;
        const char* out;
        int scale;
    };
    // Scale is the number of digits after the point, and trailing zeros count: "1.50" has scale 2.
    // The long rows use 2^96 - 1, the largest coefficient, at scale 0 and at the maximum scale of
    // 28. Negative zero loses its sign in print but keeps its two decimals.
    const std::vector<Case> cases = {
        {"1.50", "1.50", 2},
        {"0.10", "0.10", 2},
        {"-0.001", "-0.001", 3},
        {"12", "12", 0},
        {"-0.00", "0.00", 2},
        {"79228162514264337593543950335", "79228162514264337593543950335", 0},
        {"-7.9228162514264337593543950335", "-7.9228162514264337593543950335", 28},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001", 28},
    };
    for (const Case& c : cases) {
        Decimal d = D(c.in);
        EXPECT_EQ(S(d), c.out) << c.in;
        EXPECT_EQ(d.Scale(), c.scale) << c.in;
    }
}

TEST(Decimal, TextRoundTripsOverManyValuesAndScales) {
    std::mt19937_64 rng(12345);
    // Zeroing mid on multiples of 3 and hi on even rounds mixes coefficient sizes: i = 0 leaves
    // only lo, i = 2 drops hi, i = 3 leaves a gap in the middle word, and i = 1 fills all three.
    // The fixed seed repeats the same values on each run.
    for (int i = 0; i < 20000; ++i) {
        uint32_t lo = static_cast<uint32_t>(rng());
        uint32_t mid = (i % 3 == 0) ? 0 : static_cast<uint32_t>(rng());
        uint32_t hi = (i % 2 == 0) ? 0 : static_cast<uint32_t>(rng());
        // The remainder gives 0 to 28, the scales FromParts accepts; 29 makes it throw.
        int scale = static_cast<int>(rng() % 29);
        bool negative = rng() % 2 == 0;
        Decimal d = Decimal::FromParts(lo, mid, hi, negative, scale);
        std::string text = S(d);
        Decimal back = D(text.c_str());
        // Equality ignores scale, so only IdenticalTo would notice 1.50 coming back as 1.5.
        ASSERT_TRUE(back.IdenticalTo(d)) << text;
        Decimal german = Decimal::Parse(d.ToString(rt::Culture::German()), rt::Culture::German());
        ASSERT_TRUE(german.IdenticalTo(d)) << text;
    }
}

TEST(Decimal, ArithmeticKeepsScalesAsTheExactResultNeeds) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // Sums keep the larger scale and products add the scales, so 1.0 * 1.0 is 1.00. A result that
    // does not fit is rounded, halves away from zero: 7922816251426433759354395033.55 with one
    // decimal would need a coefficient one above 2^96 - 1, so it drops to no decimals and becomes
    // ...5034.
    const std::vector<Case> cases = {
        {"1.5", '+', "2.25", "3.75"},
        {"1.50", '-', "1.5", "0.00"},
        {"-1.5", '+', "1.25", "-0.25"},
        {"1.0", '*', "1.0", "1.00"},
        {"-2.5", '*', "4", "-10.0"},
        {"1500", '/', "1000", "1.5"},
        {"1000000", '/', "1000", "1000"},
        {"10", '/', "4", "2.5"},
        {"2.00", '/', "2", "1.00"},
        {"1", '/', "3", "0.3333333333333333333333333333"},
        {"2", '/', "3", "0.6666666666666666666666666667"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"1", '/', "0.001", "1000"},
        {"999999", '/', "1000", "999.999"},
        {"0.0000000000000000000000000001", '*', "0.5", "0.0000000000000000000000000001"},
        {"0.0000000000000000000000000001", '*', "0.4", "0.0000000000000000000000000000"},
        {"79228162514264337593543950335", '-', "0.5", "79228162514264337593543950335"},
        {"7922816251426433759354395033.5", '+', "0.05", "7922816251426433759354395034"},
        {"1234567890123456789", '*', "1000000000", "1234567890123456789000000000"},
    };
    for (const Case& c : cases) {
        Decimal a = D(c.a), b = D(c.b);
        // Any operator other than '+', '-' and '*' divides, so a new kind of row needs its own
        // branch here.
        Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : c.op == '*' ? a * b : a / b;
        EXPECT_EQ(S(r), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Decimal, OverflowAndDivisionByZeroThrow) {
    Decimal max = Decimal::MaxValue();
    EXPECT_THROW(max + Decimal(1), rt::OverflowError);
    EXPECT_THROW(Decimal::MinValue() - Decimal(1), rt::OverflowError);
    EXPECT_THROW(max * Decimal(2), rt::OverflowError);
    // Dividing by 0.5 doubles the value, so division can overflow just as multiplication does.
    EXPECT_THROW(max / D("0.5"), rt::OverflowError);
    EXPECT_THROW(Decimal(1) / Decimal(0), rt::DivideByZeroError);
    EXPECT_THROW(Decimal::FromParts(1, 0, 0, false, 29), rt::OutOfRangeError);
    EXPECT_THROW(Decimal::FromDouble(1e30), rt::OverflowError);
    // NaN has no decimal counterpart and is reported as overflow, like a double that is too large.
    EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()), rt::OverflowError);
    EXPECT_THROW(max.ToInt64(), rt::OverflowError);
}

TEST(Decimal, CompareByValueNotScale) {
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_FALSE(D("1.50").IdenticalTo(D("1.5")));
    EXPECT_LT(D("-2"), D("-1.99"));
    // Both coefficients are 1, and only the scales, 28 against 27, decide the order.
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.000000000000000000000000001"));
    EXPECT_GT(Decimal::MaxValue(), D("79228162514264337593543950334.4"));
    EXPECT_EQ(D("-0"), Decimal(0));
    EXPECT_FALSE((-Decimal(0)).IsNegative());
}

TEST(Decimal, RoundsHalfAwayFromZero) {
    struct Case {
        const char* in;
        int decimals;
        const char* out;
    };
    // 2.5 becoming 3 tells this rule from rounding to even, which would give 2. In 9.995 the carry
    // runs through to a new leading digit, and 1.2 rounded to three decimals is not padded.
    const std::vector<Case> cases = {
        {"1.5", 0, "2"},      {"2.5", 0, "3"},       {"-2.5", 0, "-3"},     {"-2.4", 0, "-2"},
        {"1.235", 2, "1.24"}, {"1.2349", 2, "1.23"}, {"9.995", 2, "10.00"}, {"1.2", 3, "1.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(D(c.in).Round(c.decimals)), c.out) << c.in;
    }
    // Truncation goes toward zero; rounding down would give -8.
    EXPECT_EQ(S(D("-7.9").Truncate()), "-7");
    EXPECT_EQ(S(D("1.2300").Normalize()), "1.23");
}

TEST(Decimal, ConvertsToAndFromBinaryFloatingPoint) {
    // The result is the short decimal 0.1, not the long binary expansion of the nearest double.
    EXPECT_EQ(S(Decimal::FromDouble(0.1)), "0.1");
    EXPECT_EQ(S(Decimal::FromDouble(-1234.5678)), "-1234.5678");
    // 1e-30 is below the smallest step, 1e-28, and becomes a plain zero without trailing decimals.
    EXPECT_EQ(S(Decimal::FromDouble(1e-30)), "0");
    EXPECT_EQ(S(Decimal::FromFloat(0.1f)), "0.1");
    EXPECT_EQ(S(Decimal::FromDouble(2.5e20)), "250000000000000000000");
    EXPECT_DOUBLE_EQ(D("1.5").ToDouble(), 1.5);
    EXPECT_FLOAT_EQ(D("2.25").ToFloat(), 2.25f);
    EXPECT_EQ(D("-12.9").ToInt32(), -12);
    EXPECT_EQ(D("9223372036854775807").ToInt64(), INT64_MAX);
    EXPECT_EQ(D("-9223372036854775808").ToInt64(), INT64_MIN);
    EXPECT_THROW(D("9223372036854775808").ToInt64(), rt::OverflowError);
    EXPECT_EQ(S(Decimal(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(S(Decimal(UINT64_MAX)), "18446744073709551615");
}

}  // namespace

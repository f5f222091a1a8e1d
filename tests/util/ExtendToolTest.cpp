/*
 * Pins down how ExtendTool turns large amounts into short texts with a unit and reads such texts
 * back. Most tests walk a table of inputs and expected results, including rounding and malformed
 * text. Widget tests build objects in a TestWorld and read back the text that was set. Number
 * formatting and parsing depend on the current culture, which is shared state, so the test that
 * changes it also restores it.
 */
#include "util/ExtendTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "runtime/values/Culture.h"
#include "support/TestWorld.h"

namespace {

using rt::Decimal;
using velmora::ExtendTool;

// Parses with the invariant culture, so the literals keep their meaning even while a test has
// switched the current culture to German.
Decimal D(const char* text) {
    return Decimal::Parse(text, rt::Culture::Invariant());
}
// A negative scale moves the point to the right: n = 12 gives 1 followed by 12 zeros, without
// typing out long literals.
Decimal Pow10(int n) {
    return Decimal::FromDigits("1", -n, false);
}

TEST(ExtendTool, GetFormatCoinWalksTheLadder) {
    struct Case {
        Decimal coin;
        int fixNum;
        const char* text;
    };
    // The unit is chosen before rounding: 999.5 stays below 1000 and becomes "1000", and 999999
    // becomes "1000.0k", not "1.0m". Halves round away from zero, so 2500 gives "3k" where
    // rounding to even would give "2k". Steps are a factor of 1000 except the last: ad starts at
    // 10^24 but ae at 10^26, hence 10^25 is "10ad" and 10^27 is "10ae". Negative amounts get no
    // unit, and a negative fixNum acts as zero decimals.
    const std::vector<Case> cases = {
        {D("999"), 1, "999"},         {D("999.5"), 1, "1000"}, {D("1000"), 0, "1k"},
        {D("1000"), 1, "1.0k"},       {D("1500"), 0, "2k"},    {D("2500"), 0, "3k"},
        {D("1234"), 2, "1.23k"},      {D("1235"), 2, "1.24k"}, {D("999999"), 1, "1000.0k"},
        {D("2500000000"), 1, "2.5b"}, {Pow10(12), 0, "1t"},    {Pow10(15), 0, "1aa"},
        {Pow10(18), 0, "1ab"},        {Pow10(21), 0, "1ac"},   {Pow10(24), 0, "1ad"},
        {Pow10(25), 0, "10ad"},       {Pow10(26), 0, "1ae"},   {Pow10(27), 0, "10ae"},
        {D("-5000"), 1, "-5000"},     {D("0"), 3, "0"},        {D("1500"), -2, "2k"},
        {D("1500"), 4, "1.5000k"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtendTool::GetFormatCoin(c.coin, c.fixNum), c.text)
            << c.coin.ToString() << " " << c.fixNum;
    }
    // Leaving out fixNum means one decimal.
    EXPECT_EQ(ExtendTool::GetFormatCoin(D("1000")), "1.0k");
}

TEST(ExtendTool, GetFormatCoinDaXieUsesUpperCaseAndOneDecimal) {
    struct Case {
        Decimal coin;
        const char* text;
    };
    // 1250 becomes 1.25 and rounds up to "1.3K". Amounts below 1000 keep their plain form without
    // the decimal.
    const std::vector<Case> cases = {
        {D("1000"), "1.0K"},
        {D("1234"), "1.2K"},
        {D("1250"), "1.3K"},
        {D("999"), "999"},
        {D("5000000000000000"), "5.0AA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtendTool::GetFormatCoinDaXie(c.coin), c.text) << c.text;
    }
}

TEST(ExtendTool, FormatCoinJoinsTheConnectTextAndSetsTheWidgets) {
    testing_support::TestWorld world;
    rt::Text& label = rt::GameObject::Create("Label").AddComponent<rt::Text>();
    rt::InputField& field = rt::GameObject::Create("Field").AddComponent<rt::InputField>();
    // The last argument places the connecting text: 0 puts it before the number, 1 after it.
    ExtendTool::FormatCoin(&label, D("1500"), 1, "x", 0);
    EXPECT_EQ(label.GetText(), "x1.5k");
    ExtendTool::FormatCoin(&label, D("1500"), 1, "x", 1);
    EXPECT_EQ(label.GetText(), "1.5kx");
    ExtendTool::FormatCoin(&label, D("1500"), 1);
    EXPECT_EQ(label.GetText(), "1.5k");
    ExtendTool::FormatCoin(&label, D("1500"));
    // The default here is two decimals, unlike GetFormatCoin, which defaults to one.
    EXPECT_EQ(label.GetText(), "1.50k");
    ExtendTool::FormatCoin(&field, D("1500"), 1, "Coins: ", 0);
    EXPECT_EQ(field.GetText(), "Coins: 1.5k");
    EXPECT_THROW(ExtendTool::FormatCoin(static_cast<rt::Text*>(nullptr), D("1")),
                 rt::NullReferenceError);
    EXPECT_THROW(ExtendTool::FormatCoin(static_cast<rt::InputField*>(nullptr), D("1")),
                 rt::NullReferenceError);

    // The distance is cut toward zero, not rounded or floored: 12.9 gives 12 and -3.7 gives -3. A
    // value beyond the int range is held at 2147483647.
    ExtendTool::FormatDistance(&label, 12.9f);
    EXPECT_EQ(label.GetText(), "12m");
    ExtendTool::FormatDistance(&label, -3.7f);
    EXPECT_EQ(label.GetText(), "-3m");
    ExtendTool::FormatDistance(&label, 1e20f);
    EXPECT_EQ(label.GetText(), "2147483647m");
    EXPECT_THROW(ExtendTool::FormatDistance(nullptr, 1.0f), rt::NullReferenceError);
}

TEST(ExtendTool, ReadsShortFormsBack) {
    struct Case {
        const char* text;
        const char* number;
    };
    // The number keeps its decimal places through the multiplication, so 1.5 times 1000 prints as
    // "1500.0". Group separators, spaces around the number and a trailing minus are accepted:
    // "2-k" is -2 times 1000. "7ae" confirms that ae stands for 10^26 when reading too.
    const std::vector<Case> cases = {
        {"1.5k", "1500.0"},
        {"3t", "3000000000000"},
        {"2ab", "2000000000000000000"},
        {"7ae", "700000000000000000000000000"},
        {"12", "12"},
        {" 1,500.25 k", "1500250.00"},
        {"2-k", "-2000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ExtendTool::FormatUnitToNumber(std::string(c.text)).ToString(rt::Culture::Invariant()),
            c.number)
            << c.text;
    }
    // Units are lower case only, so "1.5K" fails as a number. A bare unit such as "aa" leaves
    // nothing to parse, which is an error and not zero.
    for (const char* bad : {"1.5K", "", "k", "aa", "x1k", " k"}) {
        EXPECT_THROW(ExtendTool::FormatUnitToNumber(std::string(bad)), rt::FormatError) << bad;
        EXPECT_THROW(ExtendTool::FormatUnitToFolat(std::string(bad)), rt::FormatError) << bad;
    }
    // Exponents are refused by the Decimal reader, while the float reader below accepts "1e3k".
    EXPECT_THROW(ExtendTool::FormatUnitToNumber(std::string("1e3")), rt::FormatError);
    // 800 times 10^26 is 8 * 10^28, which is more than Decimal can hold.
    EXPECT_THROW(ExtendTool::FormatUnitToNumber(std::string("800ae")), rt::OverflowError);
    EXPECT_THROW(ExtendTool::FormatUnitToNumber(std::nullopt), rt::NullReferenceError);
    EXPECT_THROW(ExtendTool::GetUnit(std::nullopt), rt::NullReferenceError);

    // The float form drops the unit without multiplying: "2.25aa" gives 2.25. The Decimal overload
    // likewise returns the number that would stand before the unit, so 1500 gives 1.5 and 10^27
    // gives 10. Callers cannot recover the size from this result alone.
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(std::string("2.25aa")), 2.25f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(std::string("700")), 700.0f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(std::string("1e3k")), 1000.0f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(D("1500")), 1.5f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(D("2500000")), 2.5f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(D("999")), 999.0f);
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(Pow10(27)), 10.0f);
}

TEST(ExtendTool, GetUnitAndFormatUnitToInit) {
    struct UnitCase {
        const char* text;
        const char* unit;
    };
    // Only the end of the text matters, and what precedes the unit is not checked: "cat" yields
    // "t" and "1.5kk" yields a single "k". Text without a unit gives an empty string.
    for (const UnitCase& c : std::vector<UnitCase>{{"1.5k", "k"},
                                                   {"3aa", "aa"},
                                                   {"2ab", "ab"},
                                                   {"12", ""},
                                                   {"1.5kk", "k"},
                                                   {"cat", "t"},
                                                   {"", ""}}) {
        EXPECT_EQ(ExtendTool::GetUnit(std::string(c.text)), c.unit) << c.text;
    }
    struct IntCase {
        std::optional<std::string> text;
        int value;
    };
    // Anything that is not a plain int gives 0 instead of an error, including null, a unit, a
    // group separator and 2147483648, one above the int maximum. A caller cannot tell these from a
    // real "0". Surrounding spaces are allowed.
    for (const IntCase& c : std::vector<IntCase>{{"42", 42},
                                                 {" -7 ", -7},
                                                 {"1.5k", 0},
                                                 {"2147483648", 0},
                                                 {"1,000", 0},
                                                 {"", 0},
                                                 {std::nullopt, 0}}) {
        EXPECT_EQ(ExtendTool::FormatUnitToInit(c.text), c.value) << c.text.value_or("(null)");
    }
}

TEST(ExtendTool, SecondTOMinAndSecKeepsTheSignOnBothParts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Division and remainder both follow the sign of the input: -75 splits into -1 and -15, giving
    // "-01:-15". For -5 the minutes are 0 and lose the sign. Minutes are not carried into hours,
    // so 6000 gives "100:00".
    for (const Case& c : std::vector<Case>{{0, "00:00"},
                                           {75, "01:15"},
                                           {3599, "59:59"},
                                           {6000, "100:00"},
                                           {-75, "-01:-15"},
                                           {-5, "00:-05"}}) {
        EXPECT_EQ(ExtendTool::SecondTOMinAndSec(c.seconds), c.text) << c.seconds;
    }
}

TEST(ExtendTool, FollowsTheCurrentCulture) {
    // Restores the culture on every way out of the test, even when a call throws, so later tests
    // do not run with German separators.
    struct Restore {
        ~Restore() { rt::Culture::SetCurrent(rt::Culture::Invariant()); }
    } restore;
    rt::Culture::SetCurrent(rt::Culture::German());
    // German uses the comma as decimal separator, in the output as well as in the texts read back
    // below.
    EXPECT_EQ(ExtendTool::GetFormatCoin(D("1500"), 1), "1,5k");
    EXPECT_EQ(
        ExtendTool::FormatUnitToNumber(std::string("1,5k")).ToString(rt::Culture::Invariant()),
        "1500.0");
    EXPECT_EQ(ExtendTool::FormatUnitToFolat(std::string("2,25aa")), 2.25f);
}

}  // namespace

/*
 * Pins the typed layer of PlayerPrefs over the raw rt::Prefs store, including the exact text and
 * keys that end up in saved data. Tests write through one side and read through the other, so a
 * change of format shows even when PlayerPrefs could still read its own output. Booleans, decimals
 * and dates are stored as text, longs and colour components as floats. Unreadable text is handled
 * by type: a boolean reads false, while a decimal or a date throws FormatError.
 */
#include "userstate/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/core/Errors.h"
#include "runtime/platform/Prefs.h"
#include "runtime/values/Culture.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Must be declared before store: members are built in this order, and the world sets the data
    // path before the store is first asked for.
    testing_support::TestWorld world;
    rt::Prefs& store = rt::Prefs::Instance();
};

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("none"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("none"), "");
    EXPECT_FALSE(PlayerPrefs::GetBool("none"));
    EXPECT_TRUE(PlayerPrefs::GetBool("none", true));
    EXPECT_EQ(PlayerPrefs::GetInt("none", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("none", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetLong("none", -9), -9);
    // Reading with a default doesn't create the entry.
    EXPECT_FALSE(PlayerPrefs::HasKey("none"));
}

TEST_F(PlayerPrefsTest, BooleansAreLowerCaseTextAndOnlyExactTrueReadsTrue) {
    PlayerPrefs::SetBool("flag", false);
    // The "?" default tells a missing entry from a stored one.
    EXPECT_EQ(store.GetString("flag", "?"), "false");
    EXPECT_FALSE(PlayerPrefs::GetBool("flag", true));
    PlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(store.GetString("flag", "?"), "true");
    EXPECT_TRUE(PlayerPrefs::GetBool("flag"));

    for (const char* text : {"True", "1", "", "true ", "TRUE"}) {
        PlayerPrefs::SetString("flag", text);
        EXPECT_FALSE(PlayerPrefs::GetBool("flag")) << text;
        // The default counts just for a missing key; text other than "true" reads false even when
        // the default is true.
        EXPECT_FALSE(PlayerPrefs::GetBool("flag", true)) << text;
    }
}

// A float has 24 significant bits, so above 16777216 odd numbers can't be held. 16777217 lies
// halfway between two floats and rounds to the even one, 16777216; 16777219 goes up to 16777220 in
// the same way.
TEST_F(PlayerPrefsTest, LongsKeepFloatPrecisionAndReadBackTowardZero) {
    struct Case {
        int64_t written;
        int64_t read;
    };
    const Case cases[] = {
        {16777216, 16777216}, {16777217, 16777216}, {-5, -5}, {0, 0}, {16777219, 16777220},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetLong("long", c.written);
        EXPECT_EQ(PlayerPrefs::GetLong("long", 0), c.read) << c.written;
    }
    // A float written under the same key is read as the long. The fraction is cut off, so -2.7
    // gives -2, where rounding down would give -3.
    PlayerPrefs::SetFloat("long", 2.7f);
    EXPECT_EQ(PlayerPrefs::GetLong("long", 0), 2);
    PlayerPrefs::SetFloat("long", -2.7f);
    EXPECT_EQ(PlayerPrefs::GetLong("long", 0), -2);
}

// Converting a float outside the int64_t range is undefined in C++, so the getter has to clamp
// first. The limit is near 9.2e18, far below 1e30.
TEST_F(PlayerPrefsTest, StoredFloatsBeyondTheLongRangeSaturate) {
    PlayerPrefs::SetFloat("long", 1e30f);
    EXPECT_EQ(PlayerPrefs::GetLong("long", 0), std::numeric_limits<int64_t>::max());
    PlayerPrefs::SetFloat("long", -1e30f);
    EXPECT_EQ(PlayerPrefs::GetLong("long", 0), std::numeric_limits<int64_t>::min());
    PlayerPrefs::SetFloat("long", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetLong("long", 0), std::numeric_limits<int64_t>::max());
}

TEST_F(PlayerPrefsTest, DecimalsKeepTheirScaleThroughText) {
    const rt::Decimal fallback = rt::Decimal::Parse("1.50", rt::Culture::Invariant());
    const rt::Decimal missing = PlayerPrefs::GetDecimal("amount", fallback);
    EXPECT_TRUE(missing.IdenticalTo(fallback));
    // Two decimals: the fallback must come back as 1.50, not shortened to 1.5.
    EXPECT_EQ(missing.Scale(), 2);

    PlayerPrefs::SetDecimal("amount", rt::Decimal::Parse("0.10", rt::Culture::Invariant()));
    EXPECT_EQ(store.GetString("amount"), "0.10");
    PlayerPrefs::SetDecimal("amount", rt::Decimal::Parse("-1234567.890", rt::Culture::Invariant()));
    EXPECT_EQ(store.GetString("amount"), "-1234567.890");
    EXPECT_EQ(PlayerPrefs::GetDecimal("amount", fallback).ToString(), "-1234567.890");
}

TEST_F(PlayerPrefsTest, DecimalTextFollowsTheNumberRules) {
    struct Case {
        const char* stored;
        const char* read;
    };
    // Outer spaces, a sign after the digits, thousands separators and a leading plus are accepted,
    // and the value prints back without them.
    const Case cases[] = {{" 12.5 ", "12.5"}, {"3-", "-3"}, {"1,000.25", "1000.25"}, {"+7", "7"}};
    for (const Case& c : cases) {
        PlayerPrefs::SetString("amount", c.stored);
        EXPECT_EQ(PlayerPrefs::GetDecimal("amount", rt::Decimal()).ToString(), c.read) << c.stored;
    }
    // Here the default is no way out: the key exists, so bad text throws, and the entry is left as
    // it was. Exponents count as bad text.
    for (const char* bad : {"", "abc", "1e5", "1.2.3"}) {
        PlayerPrefs::SetString("amount", bad);
        EXPECT_THROW(PlayerPrefs::GetDecimal("amount", rt::Decimal()), rt::FormatError) << bad;
        EXPECT_EQ(store.GetString("amount", "?"), bad);
    }
}

TEST_F(PlayerPrefsTest, PersistedTextIsInvariantWhateverTheCurrentCulture) {
    // German writes a decimal comma and puts the day first, so text made with the current culture
    // would differ from what is expected below.
    rt::Culture::SetCurrent(rt::Culture::German());
    PlayerPrefs::SetDecimal("amount", rt::Decimal::Parse("2.50", rt::Culture::Invariant()));
    EXPECT_EQ(store.GetString("amount"), "2.50");
    EXPECT_EQ(PlayerPrefs::GetDecimal("amount", rt::Decimal()).ToString(rt::Culture::Invariant()),
              "2.50");
    PlayerPrefs::SetDateTime("when", rt::DateTime(2026, 12, 25, 21, 38, 36));
    EXPECT_EQ(store.GetString("when"), "12/25/2026 21:38:36");
    EXPECT_EQ(PlayerPrefs::GetDateTime("when"), rt::DateTime(2026, 12, 25, 21, 38, 36));
    // The current culture outlives this test's objects, so it is put back for the tests that
    // follow.
    rt::Culture::SetCurrent(rt::Culture::Invariant());
}

TEST_F(PlayerPrefsTest, DateTimesAreWholeSecondsWithoutAZone) {
    const rt::DateTime precise = rt::DateTime(2026, 3, 4, 5, 6, 7, 890, rt::DateTimeKind::Local);
    // Even a default passes through the stored form: the 890 milliseconds and the Local kind are
    // lost.
    const rt::DateTime missing = PlayerPrefs::GetDateTime("when", precise);
    EXPECT_EQ(missing, rt::DateTime(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(missing.Kind(), rt::DateTimeKind::Unspecified);

    PlayerPrefs::SetDateTime("when", precise);
    EXPECT_EQ(store.GetString("when"), "03/04/2026 05:06:07");
    EXPECT_EQ(PlayerPrefs::GetDateTime("when", rt::DateTime()), rt::DateTime(2026, 3, 4, 5, 6, 7));
}

TEST_F(PlayerPrefsTest, UnreadableDateTimesAreFormatErrors) {
    // Without a default a missing date is an error too, unlike the other getters, which fall back
    // to zero or empty.
    EXPECT_THROW(PlayerPrefs::GetDateTime("never"), rt::FormatError);
    PlayerPrefs::SetString("when", "yesterday");
    EXPECT_THROW(PlayerPrefs::GetDateTime("when", rt::DateTime()), rt::FormatError);
    EXPECT_EQ(store.GetString("when"), "yesterday");
}

TEST_F(PlayerPrefsTest, ColoursUseFourDerivedFloatKeys) {
    PlayerPrefs::SetColor("Tint", {0.25f, 0.5f, 0.75f, 1.0f});
    // The plain key isn't written, so HasKey on a colour's name says nothing about whether the
    // colour is stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("Tint"));
    EXPECT_EQ(store.GetFloat("TintSTR_COLOR_R", -1), 0.25f);
    EXPECT_EQ(store.GetFloat("TintSTR_COLOR_G", -1), 0.5f);
    EXPECT_EQ(store.GetFloat("TintSTR_COLOR_B", -1), 0.75f);
    EXPECT_EQ(store.GetFloat("TintSTR_COLOR_A", -1), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetColor("Tint", {0, 0, 0, 0}), (rt::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    // Deletes the exact key and leaves the four component entries in place.
    PlayerPrefs::DeleteKey("Tint");
    EXPECT_EQ(store.GetFloat("TintSTR_COLOR_R", -1), 0.25f);
}

TEST_F(PlayerPrefsTest, MissingColourComponentsComeFromTheDefault) {
    store.SetFloat("TintSTR_COLOR_R", 0.125f);
    // Components fall back one by one: red comes from the store, the other three from the default.
    EXPECT_EQ(PlayerPrefs::GetColor("Tint", {0.9f, 0.8f, 0.7f, 0.6f}),
              (rt::Color{0.125f, 0.8f, 0.7f, 0.6f}));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("mine", 1);
    store.SetString("someone else's", "x");
    PlayerPrefs::DeleteKey("mine");
    EXPECT_FALSE(PlayerPrefs::HasKey("mine"));
    EXPECT_TRUE(PlayerPrefs::HasKey("someone else's"));
    PlayerPrefs::SetInt("mine", 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("mine"));
    // DeleteAll clears the whole store, including entries written past PlayerPrefs.
    EXPECT_FALSE(PlayerPrefs::HasKey("someone else's"));
}

TEST_F(PlayerPrefsTest, GetTypeValueIsAlwaysEmpty) {
    for (const char* type : {"", "System.Int32", "int"})
        EXPECT_FALSE(PlayerPrefs::GetTypeValue(type, "1").has_value());
}

TEST_F(PlayerPrefsTest, ValuesSurviveReopeningTheStore) {
    PlayerPrefs::SetInt("n", 3);
    PlayerPrefs::SetBool("b", true);
    // Flush must come before Open, which then reads the values back from the file at the same
    // path.
    EXPECT_TRUE(PlayerPrefs::Flush());
    rt::Prefs::Open(store.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("n"), 3);
    EXPECT_TRUE(PlayerPrefs::GetBool("b"));
}

}  // namespace
}  // namespace velmora

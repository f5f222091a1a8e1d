/*
 * Checks dates and time spans, both of which are counts of ticks: splitting into calendar parts,
 * arithmetic, the current time, formatting and parsing. Most tests are tables of input and
 * expected result, compared under the invariant culture, with the German one as a contrast.
 * Comparing dates looks at ticks alone, so the kind (local, UTC or unspecified) is checked
 * separately where it matters. The current time comes from a world's virtual clock, which makes
 * its results exact.
 */
#include "runtime/values/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/core/VirtualClockSource.h"
#include "runtime/core/World.h"

namespace {

using rt::Culture;
using rt::DateTime;
using rt::DateTimeKind;
using rt::TimeSpan;

// Shared by the tests below, so that results do not depend on the machine's locale.
const Culture& inv = Culture::Invariant();

TEST(DateTime, ComponentsMatchTheCalendar) {
    struct Case {
        int64_t ticks;
        int year, month, day, hour, minute, second;
        rt::DayOfWeek dow;
    };
    // Tick 0 is the start of year 1. The other rows take the two ends of the range, the leap day
    // of 2000 and the last day of 1900, a century year without one.
    const std::vector<Case> cases = {
        {0, 1, 1, 1, 0, 0, 0, rt::DayOfWeek::Monday},
        {DateTime::kUnixEpochTicks, 1970, 1, 1, 0, 0, 0, rt::DayOfWeek::Thursday},
        {DateTime::kMaxTicks, 9999, 12, 31, 23, 59, 59, rt::DayOfWeek::Friday},
        {DateTime(2000, 2, 29, 13, 5, 9).Ticks(), 2000, 2, 29, 13, 5, 9, rt::DayOfWeek::Tuesday},
        {DateTime(1900, 12, 31).Ticks(), 1900, 12, 31, 0, 0, 0, rt::DayOfWeek::Monday},
        {DateTime(2026, 12, 25, 21, 38, 36).Ticks(), 2026, 12, 25, 21, 38, 36,
         rt::DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        DateTime d(c.ticks);
        EXPECT_EQ(d.Year(), c.year) << c.ticks;
        EXPECT_EQ(d.Month(), c.month) << c.ticks;
        EXPECT_EQ(d.Day(), c.day) << c.ticks;
        EXPECT_EQ(d.Hour(), c.hour) << c.ticks;
        EXPECT_EQ(d.Minute(), c.minute) << c.ticks;
        EXPECT_EQ(d.Second(), c.second) << c.ticks;
        EXPECT_EQ(d.DayOfWeek(), c.dow) << c.ticks;
    }
    // 2024 is a leap year, so its last day is number 366.
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // Parts that do not exist are refused, not carried over into the next day or month.
    EXPECT_THROW(DateTime(2023, 2, 29), rt::OutOfRangeError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), rt::OutOfRangeError);
    EXPECT_THROW(DateTime(-1), rt::OutOfRangeError);
}

TEST(DateTime, EveryDayRoundTripsThroughItsParts) {
    // 3652059 is the number of days in the years 1 to 9999. Steps of 17 keep the run short while
    // still meeting different days and months.
    for (int64_t day = 0; day < 3652059; day += 17) {
        DateTime d(day * TimeSpan::kTicksPerDay);
        // Stops at the first mismatch, since one calendar error could otherwise print thousands of
        // failures.
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()), d) << day;
    }
}

TEST(DateTime, ArithmeticAndComparison) {
    DateTime jan31(2026, 1, 31, 10, 0, 0);
    // February has no 31st, so the day is cut to the month's last one and the time of day is kept.
    // Adding a year to a leap day does the same.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2026, 2, 28, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Half a day is 12 hours: 31 January 10:00 plus 36 hours is 1 February 22:00.
    EXPECT_EQ(jan31.AddDays(1.5), DateTime(2026, 2, 1, 22, 0, 0));
    // 0.4 milliseconds is too little to count, so the date does not move back at all.
    EXPECT_EQ(jan31.AddSeconds(-0.0004), jan31);
    EXPECT_EQ((DateTime(2026, 3, 1) - DateTime(2026, 2, 1)).TotalDays(), 28.0);
    EXPECT_EQ(jan31 + TimeSpan(1, 0, 0), DateTime(2026, 1, 31, 11, 0, 0));
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 2));
    // Equal ticks make equal dates, whatever their kinds.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), rt::OutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), rt::OutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddMonths(-1), rt::OutOfRangeError);
    // Subtracting the most negative span would add over 10 million days, past the last date. The
    // error is the date's range error, not the span's overflow.
    EXPECT_THROW(DateTime().Subtract(TimeSpan::MinValue()), rt::OutOfRangeError);
}

TEST(DateTime, NowComesFromTheWorldClock) {
    rt::World world;
    // Local time is two hours ahead, so 21:38:36 here is 19:38:36 in UTC.
    world.VirtualClock()->SetLocalOffsetTicks(2 * TimeSpan::kTicksPerHour);
    world.VirtualClock()->SetLocalTicks(DateTime(2026, 12, 25, 21, 38, 36).Ticks());
    DateTime now = DateTime::Now();
    EXPECT_EQ(now, DateTime(2026, 12, 25, 21, 38, 36));
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 25, 19, 38, 36));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(now.ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime(), now);
    // now is a value taken earlier and keeps second 36; a new call to Now reads 37.
    world.Advance(1.0);
    EXPECT_EQ(DateTime::Now().Second(), 37);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 25));
    // This pattern writes seven fraction digits, one per tick place, and for a local date appends
    // the offset.
    EXPECT_EQ(now.ToString("o", inv), "2026-12-25T21:38:36.0000000+02:00");
}

TEST(DateTime, FormatsPatterns) {
    // The last argument is milliseconds; 45 must print as .045, with its leading zero.
    DateTime d(2026, 3, 5, 21, 8, 6, 45);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // A single letter names a whole format, and empty text means the same as G. To use one letter
    // as a custom part it needs a percent sign, so %d gives the bare day 5. Quotes and backslashes
    // mark literal text.
    const std::vector<Case> cases = {
        {"yyyy-MM-dd", "2026-03-05"},
        {"G", "03/05/2026 21:08:06"},
        {"", "03/05/2026 21:08:06"},
        {"d", "03/05/2026"},
        {"T", "21:08:06"},
        {"s", "2026-03-05T21:08:06"},
        {"h:mm tt", "9:08 PM"},
        {"ddd, d MMM yy", "Thu, 5 Mar 26"},
        {"dddd MMMM", "Thursday March"},
        {"HH:mm:ss.fff", "21:08:06.045"},
        {"ss.FFF", "06.045"},
        {"'at' HH\\h", "at 21h"},
        {"%d", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.ToString(c.pattern, inv), c.text) << c.pattern;
    }
    // Capital F drops trailing zeros; with no fraction left the point before it goes too.
    EXPECT_EQ(DateTime(2026, 3, 5, 1, 2, 3).ToString("ss.FFF", inv), "03");
    EXPECT_EQ(d.ToString(Culture::German()), "05.03.2026 21:08:06");
    EXPECT_EQ(DateTime(1, 1, 1).ToString(inv), "01/01/0001 00:00:00");
    EXPECT_THROW(d.ToString("Q", inv), rt::FormatError);
    // A quote that is never closed is an error, just like an unknown single letter.
    EXPECT_THROW(d.ToString("'open", inv), rt::FormatError);
}

TEST(DateTime, ParsesTheGeneralFormAndIsoDates) {
    struct Case {
        const char* text;
        DateTime value;
    };
    // Outer spaces are skipped and the time may be left out, wholly or from the seconds on.
    // Two-digit years fall in two centuries: 26 is 2026, but 99 is 1999. 12 am is hour 0, and
    // seven fraction digits are ticks, so .1234567 adds 1234567.
    const std::vector<Case> cases = {
        {"12/25/2026 21:38:36", DateTime(2026, 12, 25, 21, 38, 36)},
        {"  1/2/2026 3:04:05  ", DateTime(2026, 1, 2, 3, 4, 5)},
        {"12/25/2026", DateTime(2026, 12, 25)},
        {"12/25/26 9:05", DateTime(2026, 12, 25, 9, 5, 0)},
        {"12/25/99", DateTime(1999, 12, 25)},
        {"12/25/2026 9:05:01 PM", DateTime(2026, 12, 25, 21, 5, 1)},
        {"12/25/2026 12:00:00 am", DateTime(2026, 12, 25)},
        {"2026-12-25", DateTime(2026, 12, 25)},
        {"2026-12-25T21:38:36.1234567",
         DateTime(DateTime(2026, 12, 25, 21, 38, 36).Ticks() + 1234567)},
        {"2026-12-25 21:38", DateTime(2026, 12, 25, 21, 38, 0)},
        {"02/29/2024 00:00:00", DateTime(2024, 2, 29)},
    };
    for (const Case& c : cases) {
        DateTime got = DateTime::Parse(c.text, inv);
        EXPECT_EQ(got, c.value) << c.text;
        // Checked by itself, because the comparison above ignores the kind.
        EXPECT_EQ(got.Kind(), DateTimeKind::Unspecified) << c.text;
    }
    // The trailing Z is what turns the kind from unspecified into UTC.
    EXPECT_EQ(DateTime::Parse("2026-12-25T21:38:36Z", inv).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Parse("25.12.2026 21:38:36", Culture::German()),
              DateTime(2026, 12, 25, 21, 38, 36));
}

TEST(DateTime, RejectsWhatIsNotADate) {
    // The list covers missing parts, days and months that do not exist, hours and seconds just
    // past their range, leftover text, separators of another form, and a 12-hour mark on hours 13
    // and 0. The last entry is valid in German but not here.
    for (const char* bad : {"",
                            "   ",
                            "12/25",
                            "13/01/2026",
                            "02/29/2023",
                            "00/10/2026",
                            "12/32/2026",
                            "12/25/2026 24:00:00",
                            "12/25/2026 23:60",
                            "12/25/2026 23:59:60",
                            "12/25/2026 21:38:36 extra",
                            "12-25-2026",
                            "2026-12-25T",
                            "2026-13-01",
                            "12/25/02026",
                            "12/25/2026 13:00 PM",
                            "12/25/2026 0:00 AM",
                            "abc",
                            "2026-12-25 21:38:36.",
                            "1/1/0000",
                            "25.12.2026"}) {
        EXPECT_THROW(DateTime::Parse(bad, inv), rt::FormatError) << bad;
        // The same text must fail both ways: an exception from Parse, an empty result from
        // TryParse.
        EXPECT_FALSE(DateTime::TryParse(bad, inv).has_value()) << bad;
    }
}

TEST(DateTime, GeneralTextRoundTripsToTheWholeSecond) {
    // The general form has no fraction, so the 789 milliseconds are lost on the way and the
    // expected date has none.
    DateTime d = DateTime(2026, 12, 25, 21, 38, 36, 789);
    for (const Culture* c : {&inv, &Culture::German()}) {
        DateTime back = DateTime::Parse(d.ToString(*c), *c);
        EXPECT_EQ(back, DateTime(2026, 12, 25, 21, 38, 36));
    }
}

TEST(TimeSpan, PartsTotalsAndText) {
    TimeSpan t(1, 2, 3, 4, 500);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 500);
    EXPECT_EQ(t.ToString(), "1.02:03:04.5000000");
    // The sign stands once in front of the whole span, not before its parts.
    EXPECT_EQ((-t).ToString(), "-1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 1, 15).ToString(), "00:01:15");
    // The smallest span has no positive counterpart in 64 bits, so its text cannot be made by
    // negating it first. For the same reason the negation further down overflows.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::FromSeconds(90.5).TotalSeconds(), 90.5);
    // Parts carry the sign of the span: -1.5 minutes is -1 minute and -30 seconds.
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5).Seconds(), -30);
    // Custom patterns need their separators escaped or quoted. The day is not asked for here, so
    // it is simply left out.
    EXPECT_EQ(t.ToString("hh\\:mm\\:ss\\.ff"), "02:03:04.50");
    EXPECT_EQ(t.ToString("d'd 'h'h'"), "1d 2h");
    EXPECT_THROW(t.ToString("hhh"), rt::FormatError);
    // A single tick beyond the largest span is enough to overflow.
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), rt::OverflowError);
    EXPECT_THROW(-TimeSpan::MinValue(), rt::OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), rt::OverflowError);
    // NaN is no number of seconds at all, so it is a bad argument rather than an overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), rt::ArgumentError);
    EXPECT_LT(TimeSpan(1), TimeSpan(2));
}

}  // namespace

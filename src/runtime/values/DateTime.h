#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/values/Culture.h"
#include "runtime/values/TimeSpan.h"

namespace rt {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day as ticks of 100 ns since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999, with a
// kind telling whether it is a UTC or a local reading (or neither, as text
// read back without a zone marker is). Comparison looks at the ticks only.
//
// Results outside the range throw OutOfRangeError.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3155378975999999999LL;
    // The ticks of 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The local and UTC date-time from the current world's clock.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    static bool IsLeapYear(int year);
    // OutOfRangeError for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    rt::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(m_ticks / TimeSpan::kTicksPerMillisecond % 1000);
    }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    // The fractional parts are rounded to the nearest millisecond.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is clipped to the end of a shorter month (Jan 31 + 1 = Feb 28).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime Subtract(TimeSpan span) const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    // Unspecified readings count as local. The offset is the current world's
    // (the system's when no world exists).
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    friend DateTime operator+(const DateTime& d, TimeSpan span) { return d.Add(span); }
    friend DateTime operator-(const DateTime& d, TimeSpan span) { return d.Subtract(span); }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return a.Subtract(b); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.m_ticks <=> b.m_ticks;
    }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_ticks == b.m_ticks; }

    // The general form: the culture's short date, a space, its long time
    // ("MM/dd/yyyy HH:mm:ss" under the invariant culture).
    std::string ToString() const;
    std::string ToString(const Culture& culture) const;
    // A standard pattern (one letter: d D t T f F g G M o s u Y) or a custom
    // one (yyyy, MM, dd, HH, mm, ss, fff, tt, ...). FormatError when malformed.
    std::string ToString(std::string_view format,
                         const Culture& culture = Culture::Current()) const;

    // Reads the general form of the culture, its short date alone, and
    // "yyyy-MM-dd[Thh:mm:ss[.fffffff]][Z]"; one- or two-digit parts,
    // two-digit years (00-49 as 20xx), an AM/PM designator, surrounding
    // white space. The result is Unspecified, or Utc with "Z". FormatError
    // for anything else, including dates that do not exist.
    static DateTime Parse(std::string_view text, const Culture& culture = Culture::Current());
    static std::optional<DateTime> TryParse(std::string_view text,
                                            const Culture& culture = Culture::Current());

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;

    void Civil(int& year, int& month, int& day) const;
};

}  // namespace rt

/*
 * Converts between tick counts and calendar dates, and between both and text. The constructors and
 * the parser turn fields into ticks through DateToTicks and TimeToTicks; Civil goes the other way
 * for the getters, month arithmetic and formatting. Formatting expands a one-letter standard
 * pattern into a custom one and then walks it run by run. Parsing tries the ISO layout first and
 * the culture's short date second. The local offset and the current time come from clocks, so
 * those results depend on the world that is current.
 */
#include "runtime/values/DateTime.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Errors.h"
#include "runtime/core/RealClockSource.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/values/Parse.h"
#include "runtime/values/PatternText.h"

namespace rt {

namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// Entry m - 1 is the number of days before month m and entry m the number up to its end, so
// February has 59 - 31 = 28 days here.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
const char* const kRangeText =
    "The added or subtracted value results in an un-representable DateTime.";
const char* const kBadDateText = "The string was not recognized as a valid DateTime.";
const char* const kBadFormatText = "Input string was not in a correct format.";

// Takes no date: a conversion uses the one offset the clock reports at the time of the call,
// whatever date is being converted.
int64_t LocalOffsetTicks() {
    if (World::Exists()) {
        return World::Current().Clock().LocalOffsetTicks();
    }
    return RealClockSource().LocalOffsetTicks();
}

bool ValidDate(int year, int month, int day) {
    // The year and month tests must stay ahead of DaysInMonth, which throws for values outside
    // their ranges; short-circuiting turns those into a plain false.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month);
}

int64_t DateToTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day)) {
        throw OutOfRangeError(
            "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    // Days since 0001-01-01: whole years, their leap days, then the days before the month. For
    // 2024-03-01, y is 2023, giving 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * kTicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    // An hour of 24 and a leap second of 60 are both rejected.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw OutOfRangeError(
            "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

using pattern::Pad;
using pattern::RepeatCount;

std::string OffsetText(int64_t offsetTicks, int form) {
    std::string sign = offsetTicks < 0 ? "-" : "+";
    // The sign is split off first so that division and remainder work on a positive count. An
    // offset of minus 330 minutes gives "-5" for form 1, "-05" for form 2 and "-05:30" otherwise.
    int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::kTicksPerMinute;
    if (form == 1) {
        return sign + std::to_string(minutes / 60);
    }
    if (form == 2) {
        return sign + Pad(minutes / 60, 2);
    }
    return sign + Pad(minutes / 60, 2) + ":" + Pad(minutes % 60, 2);
}

// The returned view may point into the format, the culture or the storage string, so all three
// must outlive its use. Storage is written only for the patterns joined from two parts.
std::string_view ExpandStandard(std::string_view format, const Culture& c, std::string& storage) {
    // Any single character counts as a standard pattern, so a lone custom letter has to be written
    // with a percent sign, as in "%d".
    if (format.size() != 1) {
        return format;
    }
    switch (format[0]) {
        case 'd':
            return c.ShortDatePattern();
        case 'D':
            return c.LongDatePattern();
        case 't':
            return c.ShortTimePattern();
        case 'T':
            return c.LongTimePattern();
        case 'f':
            return storage = c.LongDatePattern() + " " + c.ShortTimePattern();
        case 'F':
            return storage = c.LongDatePattern() + " " + c.LongTimePattern();
        case 'g':
            return storage = c.ShortDatePattern() + " " + c.ShortTimePattern();
        case 'G':
            return storage = c.ShortDatePattern() + " " + c.LongTimePattern();
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'o':
        case 'O':
            // The quotes keep the colons from being replaced by the culture's time separator, so
            // this form reads the same under every culture.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            throw FormatError(kBadFormatText);
    }
}

// A small reader over the text for Parse.
struct Reader {
    std::string_view s;
    size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    // 1..maxDigits digits; false when there is none.
    bool Number(int maxDigits, int& value, int& count) {
        value = 0;
        count = 0;
        while (i < s.size() && count < maxDigits && s[i] >= '0' && s[i] <= '9') {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++count;
        }
        // A digit left over after the maximum is a failure, not the start of the next part: with a
        // maximum of 2, "123" fails. The position has moved even then.
        return count > 0 && !(i < s.size() && s[i] >= '0' && s[i] <= '9');
    }
    bool Literal(std::string_view text) {
        // Empty text never matches, so an empty separator or designator in a culture cannot
        // succeed without consuming anything.
        if (text.empty() || s.substr(i, text.size()) != text) {
            return false;
        }
        i += text.size();
        return true;
    }
    bool LiteralIgnoreCase(std::string_view text) {
        if (text.empty() || s.size() - i < text.size()) {
            return false;
        }
        for (size_t k = 0; k < text.size(); ++k) {
            char a = s[i + k], b = text[k];
            // Folds ASCII letters only; the bytes of other letters must match exactly.
            if (a >= 'a' && a <= 'z') {
                a = static_cast<char>(a - 32);
            }
            if (b >= 'a' && b <= 'z') {
                b = static_cast<char>(b - 32);
            }
            if (a != b) {
                return false;
            }
        }
        i += text.size();
        return true;
    }
    bool SkipWhite() {
        size_t start = i;
        while (i < s.size() && Parse::IsWhiteSpace(s[i])) {
            ++i;
        }
        return i > start;
    }
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    bool utc = false;
};

// Needs hours and minutes; seconds are optional, and a fraction can only follow seconds. A plain
// colon is accepted beside the culture's own separator. On failure the reader and fields are left
// half changed, so the caller has to reset them.
bool ReadTime(Reader& r, const Culture& c, Fields& f) {
    int n = 0;
    if (!r.Number(2, f.hour, n) || !(r.Literal(c.TimeSeparator()) || r.Literal(":")) ||
        !r.Number(2, f.minute, n)) {
        return false;
    }
    if (r.Literal(c.TimeSeparator()) || r.Literal(":")) {
        if (!r.Number(2, f.second, n)) {
            return false;
        }
        if (r.Literal(".") || r.Literal(c.DecimalSeparator())) {
            int digit = 0;
            int count = 0;
            int64_t scale = TimeSpan::kTicksPerSecond;
            while (!r.AtEnd() && r.s[r.i] >= '0' && r.s[r.i] <= '9') {
                digit = r.s[r.i] - '0';
                // Digits beyond the seventh are consumed but dropped, not rounded, as a tick is
                // the smallest unit. For ".25" the digits add 2 * 1000000 and 5 * 100000, or
                // 2500000 ticks.
                if (count < 7) {
                    scale /= 10;
                    f.fraction += digit * scale;
                }
                ++count;
                ++r.i;
            }
            if (count == 0) {
                return false;
            }
        }
    }
    // White space may precede a designator. When none follows, the position goes back so that the
    // skipped space still counts as unread text and "12:00:00 Z" is not accepted.
    size_t beforeDesignator = r.i;
    r.SkipWhite();
    bool am = r.LiteralIgnoreCase(c.AmDesignator());
    bool pm = !am && r.LiteralIgnoreCase(c.PmDesignator());
    if (am || pm) {
        if (f.hour < 1 || f.hour > 12) {
            return false;
        }
        // Maps 12 AM to 0, 12 PM to 12 and 1 PM to 13.
        f.hour = f.hour % 12 + (pm ? 12 : 0);
    } else {
        r.i = beforeDesignator;
    }
    return true;
}

// The year must have exactly four digits. A date may stand alone, but "Z" is read only after a
// time, and anything left unread makes the whole text fail.
bool ReadIso(Reader& r, const Culture& c, Fields& f) {
    int n = 0;
    if (!r.Number(4, f.year, n) || n != 4 || !r.Literal("-") || !r.Number(2, f.month, n) ||
        !r.Literal("-") || !r.Number(2, f.day, n)) {
        return false;
    }
    if (r.AtEnd()) {
        return true;
    }
    if (!r.Literal("T") && !r.SkipWhite()) {
        return false;
    }
    if (!ReadTime(r, c, f)) {
        return false;
    }
    f.utc = r.Literal("Z");
    return r.AtEnd();
}

bool ReadCultureDate(Reader& r, const Culture& c, Fields& f) {
    // The order of year, month and day as the short date pattern has them.
    const std::string& pattern = c.ShortDatePattern();
    // The first occurrence of each letter fixes the order: "dd.MM.yyyy" gives positions 0, 3 and 6
    // for day, month and year. A pattern lacking one of them cannot be read.
    size_t py = pattern.find('y'), pm = pattern.find('M'), pd = pattern.find('d');
    if (py == std::string::npos || pm == std::string::npos || pd == std::string::npos) {
        return false;
    }
    // The pointers let one loop fill the fields in whatever order the sort yields.
    struct Part {
        size_t position;
        int* value;
        int maxDigits;
    } parts[3] = {{py, &f.year, 4}, {pm, &f.month, 2}, {pd, &f.day, 2}};
    std::sort(std::begin(parts), std::end(parts),
              [](const Part& a, const Part& b) { return a.position < b.position; });
    for (int k = 0; k < 3; ++k) {
        int n = 0;
        if (k > 0 && !r.Literal(c.DateSeparator())) {
            return false;
        }
        if (!r.Number(parts[k].maxDigits, *parts[k].value, n)) {
            return false;
        }
        // Goes by the number of digits typed, not the value: "49" becomes 2049 and "50" becomes
        // 1950, while "0049" stays year 49.
        if (parts[k].value == &f.year && n <= 2) {
            f.year += f.year < 50 ? 2000 : 1900;
        }
    }
    if (r.AtEnd()) {
        return true;
    }
    if (!r.SkipWhite() || !ReadTime(r, c, f)) {
        return false;
    }
    return r.AtEnd();
}

std::optional<DateTime> ParseFields(std::string_view text, const Culture& culture) {
    Reader r{Parse::Trim(text)};
    Fields f;
    if (!ReadIso(r, culture, f)) {
        // A failed ISO attempt may have moved the reader and stored some fields, so both start
        // afresh.
        r.i = 0;
        f = Fields{};
        if (!ReadCultureDate(r, culture, f)) {
            return std::nullopt;
        }
    }
    // Checking here keeps DateToTicks and TimeToTicks from throwing, so a well-formed but
    // impossible date such as February 30 ends as an empty result in TryParse.
    if (!ValidDate(f.year, f.month, f.day) || f.hour >= 24 || f.minute >= 60 || f.second >= 60) {
        return std::nullopt;
    }
    int64_t ticks =
        DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second) + f.fraction;
    return DateTime(ticks, f.utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) {
        throw OutOfRangeError(
            "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw OutOfRangeError("Millisecond must be between 0 and 999.");
    }
    // Needs no further range check: even the last second of year 9999 plus 999 milliseconds stays
    // below kMaxTicks.
    m_ticks += millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Now() {
    return DateTime(Clock::NowTicks(), DateTimeKind::Local);
}
DateTime DateTime::UtcNow() {
    return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw OutOfRangeError("Year must be between 1 and 9999.");
    }
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw OutOfRangeError("Month must be between one and twelve.");
    }
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Peels off blocks of 400, 100, 4 and 1 years (146097, 36524, 1461 and 365 days). The century and
// single-year counts are capped at 3 because the last day of a longer block would otherwise count
// as a fourth. For 2000-12-31, day 730484, both quotients come to 4; capped, they give 1600 + 300
// + 96 + 3 + 1 = 2000 with 365 days left, which is December 31.
void DateTime::Civil(int& year, int& month, int& day) const {
    int64_t n = m_ticks / kTicksPerDay;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = std::min<int64_t>(n / 36524, 3);
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = std::min<int64_t>(n / 365, 3);
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    // Stops by December, since the remainder is less than the year's length in the last table
    // entry.
    while (n >= days[m]) {
        ++m;
    }
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    return static_cast<int>((m_ticks - DateToTicks(Year(), 1, 1)) / kTicksPerDay) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<rt::DayOfWeek>((m_ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % kTicksPerDay, m_kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t r = 0;
    // The overflow test comes first because signed overflow is undefined, so the sum could not be
    // trusted in a range check alone.
    if (__builtin_add_overflow(m_ticks, ticks, &r) || r < 0 || r > kMaxTicks) {
        throw OutOfRangeError(kRangeText);
    }
    return DateTime(r, m_kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    double ms = std::round(milliseconds);
    // The limit is the calendar's whole span in milliseconds, which keeps the cast and the
    // multiplication below within int64_t. The negated comparison also rejects NaN.
    if (!(std::fabs(ms) < 315537897600000.0)) {
        throw OutOfRangeError(kRangeText);
    }
    return AddTicks(static_cast<int64_t>(ms) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounding happens after scaling, so 0.0004 seconds is 0.4 milliseconds and adds nothing. Use
    // AddTicks for finer steps.
    return AddMilliseconds(seconds * 1000);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60000);
}
DateTime DateTime::AddHours(double hours) const {
    return AddMilliseconds(hours * 3600000);
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86400000);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) {
        throw OutOfRangeError("Months value must be between +/-120000.");
    }
    int y, m, d;
    Civil(y, m, d);
    // Counts months from year 0 with January as 0. For 2024-01-31 plus 1 month, 24288 + 0 + 1 =
    // 24289 splits into year 2024 and month 2, and the day is cut to 29.
    int total = y * 12 + (m - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    // Must come before DaysInMonth: a negative total can leave a month below 1, but its year is
    // then below 1 as well.
    if (year < 1 || year > 9999) {
        throw OutOfRangeError(kRangeText);
    }
    d = std::min(d, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, d) + m_ticks % kTicksPerDay, m_kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) {
        throw OutOfRangeError("Years value must be between +/-10000.");
    }
    // Inherits the day clipping: February 29 plus one year is February 28.
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (span.Ticks() == INT64_MIN) {
        throw OutOfRangeError(kRangeText);
    }
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    int64_t t = m_ticks - LocalOffsetTicks();
    // Clamped so that a reading near either end of the range converts without throwing; converting
    // back may then give a different time.
    return DateTime(std::clamp<int64_t>(t, 0, kMaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    // An Unspecified reading has the offset added just as a Utc one does.
    int64_t t = m_ticks + LocalOffsetTicks();
    return DateTime(std::clamp<int64_t>(t, 0, kMaxTicks), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString(Culture::Current());
}

std::string DateTime::ToString(const Culture& culture) const {
    return ToString("G", culture);
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    // Has to live as long as the pattern view, which may point into it.
    std::string storage;
    if (format.empty()) {
        format = "G";
    }
    std::string_view pattern = ExpandStandard(format, culture, storage);
    // Runs after the expansion, which leaves two-character formats alone, so "%d" prints the day
    // number instead of the short date.
    if (pattern.size() == 2 && pattern[0] == '%') {
        pattern.remove_prefix(1);  // one custom letter
    }
    int year, month, day;
    Civil(year, month, day);
    const int hour = Hour();
    const int64_t fraction = m_ticks % TimeSpan::kTicksPerSecond;
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const int n = RepeatCount(pattern, i);
        switch (c) {
            case 'y':
                // Year 2005 gives "5" for one letter, "05" for two and "2005" for four.
                out += n == 1   ? std::to_string(year % 100)
                       : n == 2 ? Pad(year % 100, 2)
                                : Pad(year, n);
                break;
            case 'M':
                out += n == 1   ? std::to_string(month)
                       : n == 2 ? Pad(month, 2)
                       : n == 3 ? culture.AbbreviatedMonthName(month)
                                : culture.MonthName(month);
                break;
            case 'd': {
                int dow = static_cast<int>(DayOfWeek());
                out += n == 1   ? std::to_string(day)
                       : n == 2 ? Pad(day, 2)
                       : n == 3 ? culture.AbbreviatedDayName(dow)
                                : culture.DayName(dow);
                break;
            }
            case 'H':
                out += Pad(hour, std::min(n, 2));
                break;
            case 'h':
                // Hours 0 and 12 both print as 12, and 13 prints as 1.
                out += Pad(hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2));
                break;
            case 'm':
                out += Pad(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Pad(Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    throw FormatError(kBadFormatText);
                }
                // Cuts the seven tick digits without rounding: 2500000 ticks give "250" for fff.
                std::string digits = Pad(fraction, 7).substr(0, n);
                if (c == 'F') {
                    // With all zeros, find_last_not_of returns npos and adding 1 wraps to 0, which
                    // erases everything. A dot already written just before is then taken back, so
                    // a whole second shows no trailing dot.
                    digits.erase(digits.find_last_not_of('0') + 1);
                    if (digits.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& designator =
                    hour < 12 ? culture.AmDesignator() : culture.PmDesignator();
                out += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'K':
                // An Unspecified reading writes nothing here, whereas z below gives it the local
                // offset.
                if (m_kind == DateTimeKind::Utc) {
                    out += "Z";
                } else if (m_kind == DateTimeKind::Local) {
                    out += OffsetText(LocalOffsetTicks(), 3);
                }
                break;
            case 'z':
                out += OffsetText(m_kind == DateTimeKind::Utc ? 0 : LocalOffsetTicks(),
                                  std::min(n, 3));
                break;
            case ':':
                out += culture.TimeSeparator();
                break;
            case '/':
                out += culture.DateSeparator();
                break;
            case '\'':
            case '"': {
                // Text up to the same kind of quote is copied as it is, so one kind can enclose
                // the other. The position is set by hand, and continue skips the usual advance by
                // run length.
                size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos) {
                    throw FormatError(kBadFormatText);
                }
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
            case '%':
                if (i + 1 >= pattern.size()) {
                    throw FormatError(kBadFormatText);
                }
                if (c == '\\') {
                    // Takes exactly one character after the backslash, whatever the run length, so
                    // a doubled backslash prints one.
                    out += pattern[i + 1];
                    i += 2;
                } else {
                    ++i;  // '%' marks the next letter as a custom one
                }
                continue;
            default:
                // Spaces, dots, dashes and letters with no meaning of their own are copied as
                // often as they occur.
                out.append(static_cast<size_t>(n), c);
                break;
        }
        i += n;
    }
    return out;
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture) {
    // Shares its reader with TryParse; the two differ only in how they report a failure.
    std::optional<DateTime> parsed = ParseFields(text, culture);
    if (!parsed) {
        throw FormatError(kBadDateText);
    }
    return *parsed;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    return ParseFields(text, culture);
}

}  // namespace rt

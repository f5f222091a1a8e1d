#include "runtime/values/TimeSpan.h"

#include <cmath>

#include "runtime/core/Errors.h"
#include "runtime/values/PatternText.h"

namespace rt {

namespace {

const char* const kOverflowText = "TimeSpan overflowed because the duration is too long.";

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    if (std::isnan(value)) {
        throw ArgumentError("value",
                            "TimeSpan does not accept floating point Not-a-Number values.");
    }
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(ticks < 9223372036854775808.0) || !(ticks >= -9223372036854775808.0)) {
        throw OverflowError(kOverflowText);
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

using pattern::Pad;
using pattern::RepeatCount;

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Every part is an int, so the total in milliseconds fits comfortably in
    // 128 bits; only the tick range can be exceeded.
    __int128 ms =
        (__int128{days} * 86400 + __int128{hours} * 3600 + __int128{minutes} * 60 + seconds) *
            1000 +
        milliseconds;
    __int128 ticks = ms * kTicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) {
        throw OutOfRangeError(kOverflowText);
    }
    m_ticks = static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    if (m_ticks == INT64_MIN) {
        throw OverflowError(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value "
            "of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    }
    return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks);
}

TimeSpan TimeSpan::operator-() const {
    if (m_ticks == INT64_MIN) {
        throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-m_ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a.m_ticks, b.m_ticks, &r)) {
        throw OverflowError(kOverflowText);
    }
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t r = 0;
    if (__builtin_sub_overflow(a.m_ticks, b.m_ticks, &r)) {
        throw OverflowError(kOverflowText);
    }
    return TimeSpan(r);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude in unsigned form so that MinValue prints too.
    bool negative = m_ticks < 0;
    uint64_t t =
        negative ? uint64_t{0} - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    uint64_t days = t / kTicksPerDay;
    uint64_t rest = t % kTicksPerDay;
    std::string out = negative ? "-" : "";
    if (days != 0) {
        out += std::to_string(days) + ".";
    }
    out += Pad(static_cast<int64_t>(rest / kTicksPerHour), 2) + ":" +
           Pad(static_cast<int64_t>(rest / kTicksPerMinute % 60), 2) + ":" +
           Pad(static_cast<int64_t>(rest / kTicksPerSecond % 60), 2);
    if (uint64_t fraction = rest % kTicksPerSecond; fraction != 0) {
        out += "." + Pad(static_cast<int64_t>(fraction), 7);
    }
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return ToString();
    }
    uint64_t t =
        m_ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(m_ticks) : static_cast<uint64_t>(m_ticks);
    const int64_t days = static_cast<int64_t>(t / kTicksPerDay);
    const int64_t hours = static_cast<int64_t>(t / kTicksPerHour % 24);
    const int64_t minutes = static_cast<int64_t>(t / kTicksPerMinute % 60);
    const int64_t seconds = static_cast<int64_t>(t / kTicksPerSecond % 60);
    const int64_t fraction = static_cast<int64_t>(t % kTicksPerSecond);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        int n = RepeatCount(format, i);
        switch (c) {
            case 'd':
                if (n > 8) {
                    throw FormatError("Input string was not in a correct format.");
                }
                out += Pad(days, n);
                break;
            case 'h':
            case 'm':
            case 's':
                if (n > 2) {
                    throw FormatError("Input string was not in a correct format.");
                }
                out += Pad(c == 'h' ? hours : c == 'm' ? minutes : seconds, n);
                break;
            case 'f':
            case 'F': {
                if (n > 7) {
                    throw FormatError("Input string was not in a correct format.");
                }
                std::string digits = Pad(fraction, 7).substr(0, n);
                if (c == 'F') {
                    digits.erase(digits.find_last_not_of('0') + 1);
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) {
                    throw FormatError("Input string was not in a correct format.");
                }
                out += format.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) {
                    throw FormatError("Input string was not in a correct format.");
                }
                out += format[i + 1];
                i += 2;
                continue;
            default:
                throw FormatError("Input string was not in a correct format.");
        }
        i += n;
    }
    return out;
}

}  // namespace rt

/*
 * Stateless helpers that turn times, numbers and text into other text. Numbers and dates are
 * formatted in the current culture, through rt::Format or DateTime. Floats become integers through
 * TruncateToInt, so no input reaches an undefined cast. Text is handled as UTF-8 bytes, and the
 * helpers that care about characters find the boundaries themselves.
 */
#include "util/UtilTools.h"

#include <cmath>
#include <string_view>

#include "runtime/core/Component.h"
#include "runtime/core/Errors.h"
#include "runtime/core/GameObject.h"
#include "runtime/values/Format.h"
#include "runtime/values/Md5.h"

namespace velmora {

namespace {

// The length of the white-space character at the start of `s` (ASCII and
// the Unicode space separators, in UTF-8), or 0.
size_t WhiteSpaceAt(std::string_view s) {
    if (s.empty()) {
        return 0;
    }
    const char c = s[0];
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
        return 1;
    }
    // Each entry is a sequence of two or three bytes and is compared whole, so a character that
    // merely shares a first byte with a space does not match.
    for (std::string_view w : {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                               "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                               "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"}) {
        if (s.substr(0, w.size()) == w) {
            return w.size();
        }
    }
    return 0;
}

// Cuts toward zero. NaN gives 0 and values out of range stop at the nearest limit, because casting
// those directly is undefined behaviour.
int TruncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The limit is 2^31, which a float holds exactly; INT32_MAX itself would round up to it.
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int>(value);
}

std::string Two(int value) {
    return rt::Format::Number(value, "00", rt::Culture::Current());
}

}  // namespace

int64_t UtilTools::GetTimestamp() {
    // The local time is taken to UTC first, since the epoch's ticks count from UTC midnight.
    return (rt::DateTime::Now().ToUniversalTime().Ticks() - rt::DateTime::kUnixEpochTicks) /
           rt::TimeSpan::kTicksPerSecond;
}

std::optional<std::string> UtilTools::Md5(const std::optional<std::string>& value) {
    // White space alone counts as empty, so " " gives no value instead of a digest.
    if (IsNullOrEmpty(value)) {
        return std::nullopt;
    }
    return rt::Md5::Hex(*value);
}

std::optional<std::string> UtilTools::Md5ToLower(const std::optional<std::string>& value) {
    if (!value) {
        throw rt::NullReferenceError();
    }
    // Starts as no text at all, so nothing kept gives no value, not "".
    std::string kept;
    // The cases lie 32 apart: 'a' is 97 and 'A' is 65. Bytes of non-ASCII characters fall in none
    // of the ranges and are dropped. "aB-3" gives "Ab3".
    for (char c : *value) {
        if (c >= 'a' && c <= 'z') {
            kept.push_back(static_cast<char>(c - 32));
        } else if (c >= 'A' && c <= 'Z') {
            kept.push_back(static_cast<char>(c + 32));
        } else if (c >= '0' && c <= '9') {
            kept.push_back(c);
        }
    }
    if (kept.empty()) {
        return std::nullopt;
    }
    return kept;
}

bool UtilTools::IsNullOrEmpty(const std::optional<std::string>& value) {
    if (!value) {
        return true;
    }
    std::string_view rest = *value;
    // Strips one white-space character per turn; a length of 0, at other text or at the end, stops
    // the loop.
    while (size_t n = WhiteSpaceAt(rest)) {
        rest.remove_prefix(n);
    }
    return rest.empty();
}

std::string UtilTools::ToTimeYYYYMMDD(const rt::DateTime& dateTime) {
    return dateTime.ToString("yyyy-MM-dd", rt::Culture::Current());
}

std::string UtilTools::ToTime(const rt::DateTime& dateTime) {
    return dateTime.ToString(rt::Culture::Current());
}

std::string UtilTools::BaoliuLiangWei(float value) {
    const float hundredths = value * 100.0f;
    // 1.239 becomes 123.9, then 123, then 1.23. Once the product leaves int's range, the result
    // stays at about 21474836.
    const float kept = static_cast<float>(TruncateToInt(hundredths)) / 100.0f;
    return rt::Format::General(kept, rt::Culture::Current());
}

std::string UtilTools::ToSecond(int value) {
    // Minutes do not roll over into hours: 125 gives "02:05" and 3600 gives "60:00".
    return Two(value / 60) + ":" + Two(value % 60);
}

std::string UtilTools::ToMinSecMS(float value) {
    const int whole = TruncateToInt(value);
    // For 75.25, whole is 75 and fraction is 0.25, which gives 01'15"250.
    const float fraction = value - static_cast<float>(whole);
    const float milliseconds = fraction * 1000.0f;
    return Two(whole / 60) + "'" + Two(whole % 60) + "\"" +
           rt::Format::Number(milliseconds, "000", rt::Culture::Current());
}

std::string UtilTools::GetIndex(const std::optional<std::string>& str, int index) {
    if (!str) {
        throw rt::NullReferenceError();
    }
    if (index < 0) {
        throw rt::OutOfRangeError(
            "Index was out of range. Must be non-negative. (Parameter 'index')");
    }
    // Walk code points: a character is one Unicode code point.
    int at = 0;
    for (size_t i = 0; i < str->size();) {
        size_t next = i + 1;
        // UTF-8 continuation bytes have 10 as their top two bits, so next stops at the following
        // character's first byte. Index 1 of "aéb" returns both bytes of "é".
        while (next < str->size() && (static_cast<unsigned char>((*str)[next]) & 0xC0) == 0x80) {
            ++next;
        }
        if (at == index) {
            return str->substr(i, next - i);
        }
        ++at;
        i = next;
    }
    // Empty text also ends here, whatever the index.
    return "ERROR";
}

void UtilTools::SetNull(std::vector<rt::Ref<rt::Component>>* components) {
    if (components == nullptr) {
        throw rt::NullReferenceError();
    }
    // Taken by reference so that the list's own elements change; its length stays the same.
    for (rt::Ref<rt::Component>& c : *components) {
        c = nullptr;
    }
}

void UtilTools::SetNull(std::vector<rt::Ref<rt::GameObject>>* objects) {
    if (objects == nullptr) {
        throw rt::NullReferenceError();
    }
    for (rt::Ref<rt::GameObject>& o : *objects) {
        o = nullptr;
    }
}

glm::vec3 UtilTools::WordToCanvasPos(rt::Ref<rt::Camera> camera, rt::Ref<rt::GameObject> /*canvas*/,
                                     const glm::vec3& world) {
    return camera->WorldToScreenPoint(world);
}

}  // namespace velmora

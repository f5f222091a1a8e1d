#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/values/Culture.h"
#include "runtime/values/Decimal.h"

namespace rt {

// Number parsing with a culture's rules. Every parser takes the whole text:
// anything left over is a format error. White space is ASCII space, tab,
// line feed, vertical tab, form feed and carriage return.
//
// The throwing forms raise FormatError for malformed text and OverflowError
// for a number out of the type's range, and nothing else. The Try forms
// return no value for either.
class Parse {
public:
    // Leading and trailing white space and a leading sign; digits only.
    static int32_t Int32(std::string_view text, const Culture& culture = Culture::Current());
    static int64_t Int64(std::string_view text, const Culture& culture = Culture::Current());

    // Leading and trailing white space, a leading sign, group separators in
    // the integer part, one decimal separator, an exponent ("e" or "E", an
    // optional sign, digits), and the culture's infinity and NaN symbols.
    // Finite text beyond the type's range overflows; text below its
    // smallest step reads as zero.
    static float Float(std::string_view text, const Culture& culture = Culture::Current());
    static double Double(std::string_view text, const Culture& culture = Culture::Current());

    // Leading and trailing white space, a leading or a trailing sign, group
    // separators in the integer part, one decimal separator; no exponent.
    // The scale is the number of decimals given (1.50 has scale 2); beyond
    // 28 decimals, or 29 significant digits, it rounds half away from zero.
    static rt::Decimal Decimal(std::string_view text, const Culture& culture = Culture::Current());

    static std::optional<int32_t> TryInt32(std::string_view text,
                                           const Culture& culture = Culture::Current());
    static std::optional<int64_t> TryInt64(std::string_view text,
                                           const Culture& culture = Culture::Current());
    static std::optional<float> TryFloat(std::string_view text,
                                         const Culture& culture = Culture::Current());
    static std::optional<double> TryDouble(std::string_view text,
                                           const Culture& culture = Culture::Current());
    static std::optional<rt::Decimal> TryDecimal(std::string_view text,
                                                 const Culture& culture = Culture::Current());

    static bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view Trim(std::string_view text);
};

}  // namespace rt

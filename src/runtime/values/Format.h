#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "runtime/values/Culture.h"
#include "runtime/values/DateTime.h"
#include "runtime/values/Decimal.h"
#include "runtime/values/TimeSpan.h"

namespace rt {

// Number and composite formatting with a culture. Rounding is always half
// away from zero on the decimal digits shown. Binary floating-point values
// are first taken to 15 (double) or 7 (float) significant decimal digits,
// so 2.675 with "0.00" prints 2.68.
//
// Numeric formats:
// - custom patterns of "0" (digit), "#" (digit if significant), "." (the
//   decimal separator, left out when no decimals follow), "," (groups, or
//   divides by 1000 right before the point), "%", quoted and "\"-escaped
//   literals, and up to three ";"-separated sections (positive;negative;zero);
// - standard ones: a letter and an optional precision: F, N, D, X, E, P, G, R.
// A malformed format throws FormatError.
class Format {
public:
    // One argument of a composite format: numbers, texts, booleans,
    // date-times, time spans, anything with a ToString() member; an absent
    // text (null, nullopt) prints as nothing.
    class Arg {
    public:
        Arg() = default;
        Arg(std::nullptr_t) {}
        Arg(bool v) : m_value(v) {}
        template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>) Arg(T v) {
            if constexpr (std::is_signed_v<T>) {
                m_value = static_cast<int64_t>(v);
            } else {
                m_value = static_cast<uint64_t>(v);
            }
        }
        template <class E>
        requires std::is_enum_v<E> Arg(E v) : Arg(static_cast<std::underlying_type_t<E>>(v)) {}
        Arg(char v) : m_value(std::string(1, v)) {}
        Arg(float v) : m_value(v) {}
        Arg(double v) : m_value(v) {}
        Arg(const Decimal& v) : m_value(v) {}
        Arg(const DateTime& v) : m_value(v) {}
        Arg(TimeSpan v) : m_value(v) {}
        Arg(std::string v) : m_value(std::move(v)) {}
        Arg(std::string_view v) : m_value(std::string(v)) {}
        Arg(const char* v) {
            if (v) {
                m_value = std::string(v);
            }
        }
        Arg(const std::optional<std::string>& v) {
            if (v) {
                m_value = *v;
            }
        }
        template <class T>
        requires requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        } &&(!std::same_as<T, Decimal> && !std::same_as<T, DateTime> &&
             !std::same_as<T, TimeSpan>)Arg(const T& v)
            : m_value(std::string(v.ToString())) {
        }

        // The argument's text for the format part of a placeholder ("" for
        // none): numbers and date-times read it, texts and booleans ignore it.
        std::string ToString(std::string_view format, const Culture& culture) const;

    private:
        std::variant<std::monostate, int64_t, uint64_t, float, double, Decimal, DateTime, TimeSpan,
                     std::string, bool>
            m_value;
    };

    static std::string Number(const Decimal& value, std::string_view format,
                              const Culture& culture = Culture::Current());
    static std::string Number(double value, std::string_view format,
                              const Culture& culture = Culture::Current());
    static std::string Number(float value, std::string_view format,
                              const Culture& culture = Culture::Current());
    static std::string Number(int64_t value, std::string_view format,
                              const Culture& culture = Culture::Current());
    static std::string Number(uint64_t value, std::string_view format,
                              const Culture& culture = Culture::Current());
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        Number(T value, std::string_view format, const Culture& culture = Culture::Current()) {
        if constexpr (std::is_signed_v<T>) {
            return Number(static_cast<int64_t>(value), format, culture);
        } else {
            return Number(static_cast<uint64_t>(value), format, culture);
        }
    }

    // Up to 7 significant digits, no trailing zeros, exponent form from
    // 1E+07 up and from 1E-05 down: 1.5, 1234567, 1.234568E+07, 1E-05.
    static std::string General(float value, const Culture& culture = Culture::Current());
    // 15 significant digits, or 17 when 15 do not read back as the same
    // value: 0.1, 0.30000000000000004, 1E+15.
    static std::string General(double value, const Culture& culture = Culture::Current());
    // The decimal's text with its scale kept.
    static std::string General(const Decimal& value, const Culture& culture = Culture::Current());

    // "{index[,alignment][:format]}" placeholders, "{{" and "}}" for braces.
    // A negative alignment pads on the right. FormatError for a malformed
    // placeholder or an index beyond the arguments. On failure `out` may
    // hold part of the text.
    static void AppendComposite(std::string& out, const Culture& culture, std::string_view format,
                                std::span<const Arg> args);
    static std::string Composite(const Culture& culture, std::string_view format,
                                 std::span<const Arg> args);
    template <class... T>
    static std::string Composite(std::string_view format, const T&... args) {
        const std::array<Arg, sizeof...(T)> list{Arg(args)...};
        return Composite(Culture::Current(), format, list);
    }
    template <class... T>
    static std::string CompositeWith(const Culture& culture, std::string_view format,
                                     const T&... args) {
        const std::array<Arg, sizeof...(T)> list{Arg(args)...};
        return Composite(culture, format, list);
    }
};

}  // namespace rt

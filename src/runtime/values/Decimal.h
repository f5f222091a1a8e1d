#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class Culture;

// A decimal number: a 96-bit unsigned mantissa, a sign and a scale of 0 to 28
// (value = mantissa / 10^scale). The scale is part of the value's text:
// 1.50 and 1.5 compare equal but print differently.
//
// Results that need more digits than fit are rounded half away from zero by
// lowering the scale; a result whose integer part does not fit throws
// OverflowError. Zero is never negative.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(
        T value) {  // NOLINT: integers convert implicitly, without loss
        uint64_t magnitude = 0;
        if constexpr (std::is_signed_v<T>) {
            m_negative = value < 0;
            magnitude = m_negative ? uint64_t{0} - static_cast<uint64_t>(value)
                                   : static_cast<uint64_t>(value);
        } else {
            magnitude = value;
        }
        m_lo = static_cast<uint32_t>(magnitude);
        m_mid = static_cast<uint32_t>(magnitude >> 32);
    }

    // Throws OutOfRangeError for a scale outside 0..28.
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);
    // The value of the decimal digits `digits` (ASCII 0-9, at least one)
    // divided by 10^scale; scale may be negative (multiplies) or above 28
    // (rounds). Throws OverflowError when the value is out of range and
    // FormatError when `digits` holds anything but digits.
    static Decimal FromDigits(std::string_view digits, int scale, bool negative);
    // The nearest decimal of 15 (double) or 7 (float) significant digits,
    // trailing zeros removed. Throws OverflowError for NaN, infinities and
    // values out of range.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);

    static Decimal MaxValue();
    static Decimal MinValue();

    uint32_t Lo() const { return m_lo; }
    uint32_t Mid() const { return m_mid; }
    uint32_t Hi() const { return m_hi; }
    int Scale() const { return m_scale; }
    bool IsNegative() const { return m_negative; }
    bool IsZero() const { return (m_lo | m_mid | m_hi) == 0; }
    // The mantissa in decimal digits, without leading zeros ("0" for zero).
    std::string MantissaDigits() const;

    double ToDouble() const;
    float ToFloat() const;
    // Truncate toward zero; throw OverflowError when out of range.
    int64_t ToInt64() const;
    int32_t ToInt32() const;

    // Rounds half away from zero to `decimals` places (0..28; OutOfRangeError
    // otherwise); a value with fewer places is returned unchanged.
    Decimal Round(int decimals = 0) const;
    Decimal Truncate() const;
    // The same value with trailing zeros of the scale removed.
    Decimal Normalize() const;
    Decimal Abs() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Throws DivideByZeroError for a zero divisor. The quotient has the
    // scale of the exact result, at least scale(a) - scale(b), at most 28.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // By value: the scale does not take part.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    // Same value and same scale.
    bool IdenticalTo(const Decimal& other) const;

    // All digits with the scale kept, a leading negative sign, no groups,
    // no exponent: 1.50, -0.001, 12.
    std::string ToString() const;
    std::string ToString(const Culture& culture) const;
    // With the current culture's number rules; see Parse::Decimal.
    static Decimal Parse(std::string_view text);
    static Decimal Parse(std::string_view text, const Culture& culture);

private:
    uint32_t m_lo = 0;
    uint32_t m_mid = 0;
    uint32_t m_hi = 0;
    uint8_t m_scale = 0;
    bool m_negative = false;
};

}  // namespace rt

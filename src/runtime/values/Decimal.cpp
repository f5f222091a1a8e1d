/*
 * Computes on decimals by loading the 96-bit mantissas into wider integers, working there without
 * loss, and handing the result with its scale and sign to Fit, which cuts it back to 96 bits and a
 * scale of 0 to 28 or throws OverflowError. Addition and comparison first bring both operands to
 * the larger scale, multiplication adds the scales, and division produces quotient digits one at a
 * time in 128 bits. Fit builds its result through FromParts, where the sign of a zero is dropped.
 * Binary floats are converted through decimal text in both directions.
 */
#include "runtime/values/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "runtime/core/Errors.h"
#include "runtime/values/Culture.h"
#include "runtime/values/Parse.h"

namespace rt {

namespace {

using u128 = unsigned __int128;

constexpr u128 kMax96 = (u128{1} << 96) - 1;
const char* const kOverflowText = "Value was either too large or too small for a Decimal.";

// An unsigned integer of 256 bits, wide enough for a 96-bit mantissa scaled
// by 10^28 and for the product of two mantissas.
struct Wide {
    std::array<uint32_t, 8> limb{};  // least significant first

    static Wide Of(u128 v) {
        Wide w;
        for (int i = 0; i < 4; ++i) {
            w.limb[i] = static_cast<uint32_t>(v >> (32 * i));
        }
        return w;
    }
    // Loads the mantissa only; callers carry the scale and the sign separately.
    static Wide Of(const Decimal& d) {
        return Of(u128{d.Lo()} | u128{d.Mid()} << 32 | u128{d.Hi()} << 64);
    }

    bool IsZero() const {
        for (uint32_t l : limb) {
            if (l != 0) {
                return false;
            }
        }
        return true;
    }
    // Limbs 0 to 2 hold the 96 bits that a Decimal can store, so a set bit from limb 3 upward
    // means the value is too big.
    bool Fits96() const {
        for (int i = 3; i < 8; ++i) {
            if (limb[i] != 0) {
                return false;
            }
        }
        return true;
    }
    // Ignores limbs 4 to 7, so the value must already be known to fit 128 bits. Fit tests Fits96
    // first, and division calls this on freshly loaded mantissas.
    u128 Low128() const {
        u128 v = 0;
        for (int i = 3; i >= 0; --i) {
            v = v << 32 | limb[i];
        }
        return v;
    }
    // Returns false when the product does not fit in 224 bits, leaving room
    // for the additions that follow.
    bool MulSmall(uint32_t m) {
        uint64_t carry = 0;
        for (uint32_t& l : limb) {
            uint64_t t = uint64_t{l} * m + carry;
            l = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        return carry == 0 && limb[7] == 0;
    }
    void AddSmall(uint32_t a) {
        uint64_t carry = a;
        for (uint32_t& l : limb) {
            if (carry == 0) {
                break;
            }
            uint64_t t = uint64_t{l} + carry;
            l = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    // Long division from the top limb down: the quotient replaces the value and the remainder is
    // returned. Because rem stays below v, each partial quotient fits 32 bits. With v = 10 this
    // takes off the last decimal digit: 1234 becomes 123 and 4 is returned.
    uint32_t DivSmall(uint32_t v) {
        uint64_t rem = 0;
        for (int i = 7; i >= 0; --i) {
            uint64_t cur = rem << 32 | limb[i];
            limb[i] = static_cast<uint32_t>(cur / v);
            rem = cur % v;
        }
        return static_cast<uint32_t>(rem);
    }
    void Add(const Wide& o) {
        uint64_t carry = 0;
        for (int i = 0; i < 8; ++i) {
            uint64_t t = uint64_t{limb[i]} + o.limb[i] + carry;
            limb[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    // Requires *this >= o.
    void Sub(const Wide& o) {
        int64_t borrow = 0;
        for (int i = 0; i < 8; ++i) {
            int64_t t = int64_t{limb[i]} - o.limb[i] - borrow;
            // A negative difference borrows 2^32 from the next limb: 0 - 1 is stored as 2^32 - 1
            // with a borrow of 1.
            borrow = t < 0 ? 1 : 0;
            limb[i] = static_cast<uint32_t>(t + (borrow << 32));
        }
    }
    // Schoolbook multiplication that reads just the low four limbs of `a` and drops what lies past
    // 256 bits. Two 96-bit mantissas give at most 192 bits, so they lose nothing. A step cannot
    // overflow: (2^32 - 1)^2 plus two 32-bit terms is at most 2^64 - 1.
    static Wide Mul(const Wide& a, const Wide& b) {
        Wide r;
        for (int i = 0; i < 4; ++i) {
            uint64_t carry = 0;
            for (int j = 0; i + j < 8; ++j) {
                uint64_t t = uint64_t{a.limb[i]} * b.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<uint32_t>(t);
                carry = t >> 32;
            }
        }
        return r;
    }
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        for (int i = 7; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) {
                return a.limb[i] <=> b.limb[i];
            }
        }
        return std::strong_ordering::equal;
    }
};

// Scales `w` up by 10^count; false when it grows out of the working range.
bool ScaleUp(Wide& w, int count) {
    for (int i = 0; i < count; ++i) {
        if (!w.MulSmall(10)) {
            return false;
        }
    }
    return true;
}

// The decimal nearest to w / 10^scale with a scale of at most 28 and a
// 96-bit mantissa, rounding half away from zero. Dropping k digits at once
// rounds on the first dropped digit only, so there is no double rounding.
Decimal Fit(Wide w, int scale, bool negative) {
    // A negative scale stands for zeros still to be appended: 12 at scale -3 becomes 12000 at
    // scale 0.
    if (scale < 0) {
        if (!ScaleUp(w, -scale)) {
            throw OverflowError(kOverflowText);
        }
        scale = 0;
    }
    uint32_t firstDropped = 0;
    while (true) {
        if (scale <= Decimal::kMaxScale) {
            // Rounds a copy and keeps `w` as it was, because the carry may push the mantissa past
            // 96 bits and force out one more digit, which must then be judged on the unrounded
            // value. 7922816251426433759354395033.55 rounds at one decimal to just above the
            // 96-bit maximum, so another digit goes and the result is
            // 7922816251426433759354395034.
            Wide rounded = w;
            if (firstDropped >= 5) {
                rounded.AddSmall(1);
            }
            if (rounded.Fits96()) {
                u128 m = rounded.Low128();
                return Decimal::FromParts(static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32),
                                          static_cast<uint32_t>(m >> 64), negative, scale);
            }
        }
        // With no fractional digit left to give up, the integer part itself is too large.
        if (scale == 0) {
            throw OverflowError(kOverflowText);
        }
        firstDropped = w.DivSmall(10);
        --scale;
    }
}

// Division by 10 yields the least significant digit first, hence the reversal at the end.
std::string WideDigits(Wide w) {
    if (w.IsZero()) {
        return "0";
    }
    std::string out;
    while (!w.IsZero()) {
        out.push_back(static_cast<char>('0' + w.DivSmall(10)));
    }
    return std::string(out.rbegin(), out.rend());
}

// Decimal from the scientific text of a binary float with `digits`
// significant digits.
template <class F>
Decimal FromBinary(F value, int digits) {
    if (!std::isfinite(value)) {
        throw OverflowError(kOverflowText);
    }
    if (value == 0) {
        return Decimal();
    }
    char buf[64];
    // The precision counts digits after the point, so 1.5 with 15 significant digits becomes
    // 1.50000000000000e+00.
    auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    std::string_view text(buf, res.ptr - buf);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    std::string mantissa;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            mantissa.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+') {
        exp.remove_prefix(1);
    }
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // Dropping the point multiplied the mantissa by 10^(size - 1), which the scale takes back
    // together with the exponent. For 0.1 with 15 digits the scale is 15 - 1 + 1 = 15, and
    // Normalize later reduces 100000000000000 / 10^15 to scale 1.
    int scale = static_cast<int>(mantissa.size()) - 1 - exponent;
    if (scale > 200) {
        return Decimal();  // far below the smallest step
    }
    // The mantissa is not zero here, so the value is at least 10^41, far above the largest Decimal
    // of about 7.9 x 10^28.
    if (scale < -40) {
        throw OverflowError(kOverflowText);
    }
    return Decimal::FromDigits(mantissa, scale, negative).Normalize();
}

// Each pass overwrites firstDropped, so the digit next to the kept ones decides the rounding.
// Keeping one place of 2.449 drops the 9 and then the 4, which gives 2.4; rounding step by step
// would give 2.5.
Decimal DropDigits(const Decimal& d, int keepScale) {
    Wide w = Wide::Of(d);
    uint32_t firstDropped = 0;
    for (int s = d.Scale(); s > keepScale; --s) {
        firstDropped = w.DivSmall(10);
    }
    if (firstDropped >= 5) {
        w.AddSmall(1);
    }
    return Fit(w, keepScale, d.IsNegative());
}

}  // namespace

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale) {
    if (scale < 0 || scale > kMaxScale) {
        throw OutOfRangeError("Decimal's scale value must be between 0 and 28, inclusive.");
    }
    Decimal d;
    d.m_lo = lo;
    d.m_mid = mid;
    d.m_hi = hi;
    d.m_scale = static_cast<uint8_t>(scale);
    // Must follow the three mantissa assignments, because IsZero reads them.
    d.m_negative = negative && !d.IsZero();
    return d;
}

Decimal Decimal::FromDigits(std::string_view digits, int scale, bool negative) {
    if (digits.empty()) {
        throw FormatError("A decimal needs at least one digit.");
    }
    // Leading zeros carry nothing; beyond 40 significant digits only the
    // first dropped one matters for rounding, so the rest is cut here.
    size_t start = digits.find_first_not_of('0');
    if (start == std::string_view::npos) {
        // For all zeros one digit is kept, so "000" reads as 0.
        start = digits.size() - 1;
    }
    digits.remove_prefix(start);
    constexpr size_t kKeep = 40;
    if (digits.size() > kKeep) {
        // Each digit cut from the end divides the number by 10, and the smaller scale makes up for
        // it: 45 digits at scale 10 become 40 digits at scale 5.
        scale -= static_cast<int>(digits.size() - kKeep);
        digits = digits.substr(0, kKeep);
    }
    Wide w;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            throw FormatError("A decimal's digits must be 0 to 9.");
        }
        // Forty digits stay below 2^133, so the result of MulSmall needs no check.
        w.MulSmall(10);
        w.AddSmall(static_cast<uint32_t>(c - '0'));
    }
    return Fit(w, scale, negative);
}

Decimal Decimal::FromDouble(double value) {
    return FromBinary(value, 15);
}
Decimal Decimal::FromFloat(float value) {
    return FromBinary(value, 7);
}

Decimal Decimal::MaxValue() {
    return FromParts(~0u, ~0u, ~0u, false, 0);
}
Decimal Decimal::MinValue() {
    return FromParts(~0u, ~0u, ~0u, true, 0);
}

std::string Decimal::MantissaDigits() const {
    return WideDigits(Wide::Of(*this));
}

// Going through text leaves the rounding to binary to one from_chars call, whereas dividing a
// converted mantissa by a power of ten could round more than once. The invariant culture is used
// because from_chars does not follow a culture's separators.
double Decimal::ToDouble() const {
    std::string text = ToString(Culture::Invariant());
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

float Decimal::ToFloat() const {
    std::string text = ToString(Culture::Invariant());
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

int64_t Decimal::ToInt64() const {
    Decimal t = Truncate();
    if (t.m_hi != 0) {
        throw OverflowError("Value was either too large or too small for an Int64.");
    }
    uint64_t m = uint64_t{t.m_mid} << 32 | t.m_lo;
    constexpr uint64_t kLimit = uint64_t{1} << 63;
    // The negative side reaches one further: a magnitude of exactly 2^63 is accepted with a minus
    // sign and rejected without. The negation below is done unsigned, since 2^63 has no positive
    // int64_t form.
    if (t.m_negative ? m > kLimit : m >= kLimit) {
        throw OverflowError("Value was either too large or too small for an Int64.");
    }
    return t.m_negative ? static_cast<int64_t>(uint64_t{0} - m) : static_cast<int64_t>(m);
}

int32_t Decimal::ToInt32() const {
    Decimal t = Truncate();
    if (t.m_hi != 0 || t.m_mid != 0 ||
        (t.m_negative ? t.m_lo > 0x80000000u : t.m_lo >= 0x80000000u)) {
        throw OverflowError("Value was either too large or too small for an Int32.");
    }
    return t.m_negative ? static_cast<int32_t>(0u - t.m_lo) : static_cast<int32_t>(t.m_lo);
}

Decimal Decimal::Round(int decimals) const {
    if (decimals < 0 || decimals > kMaxScale) {
        throw OutOfRangeError("Decimal can only round to between 0 and 28 digits of precision.");
    }
    return decimals >= m_scale ? *this : DropDigits(*this, decimals);
}

// Ignores the remainders, so -2.9 gives -2, and -0.9 gives a zero without a sign. The result has
// scale 0.
Decimal Decimal::Truncate() const {
    Wide w = Wide::Of(*this);
    for (int s = m_scale; s > 0; --s) {
        w.DivSmall(10);
    }
    return Fit(w, 0, m_negative);
}

// Each division is tried on a copy, because DivSmall overwrites its value and a nonzero remainder
// means the digit must stay. 1.500 becomes 1.5 and 0.00 becomes 0, while 100 at scale 0 is left
// alone.
Decimal Decimal::Normalize() const {
    Wide w = Wide::Of(*this);
    int scale = m_scale;
    while (scale > 0) {
        Wide q = w;
        if (q.DivSmall(10) != 0) {
            break;
        }
        w = q;
        --scale;
    }
    return Fit(w, scale, m_negative);
}

Decimal Decimal::Abs() const {
    Decimal d = *this;
    d.m_negative = false;
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.m_negative = !m_negative && !IsZero();
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    int scale = std::max(a.Scale(), b.Scale());
    Wide wa = Wide::Of(a);
    Wide wb = Wide::Of(b);
    // A 96-bit mantissa times at most 10^28 stays within 190 bits, so scaling cannot fail here and
    // the results are not tested.
    ScaleUp(wa, scale - a.Scale());
    ScaleUp(wb, scale - b.Scale());
    if (a.IsNegative() == b.IsNegative()) {
        wa.Add(wb);
        return Fit(wa, scale, a.IsNegative());
    }
    // The smaller magnitude is subtracted from the larger, as Sub requires, and the larger one
    // gives the sign. 1.5 + -2.25 becomes 225 - 150 = 75 at scale 2, negative: -0.75.
    if (wa >= wb) {
        wa.Sub(wb);
        return Fit(wa, scale, a.IsNegative());
    }
    wb.Sub(wa);
    return Fit(wb, scale, b.IsNegative());
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

// The product is exact until Fit reduces it; its scale can reach 56. 1.50 * 1.5 is 150 * 15 = 2250
// at scale 3, so 2.250.
Decimal operator*(const Decimal& a, const Decimal& b) {
    return Fit(Wide::Mul(Wide::Of(a), Wide::Of(b)), a.Scale() + b.Scale(),
               a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) {
        throw DivideByZeroError();
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    const u128 divisor = Wide::Of(b).Low128();
    const u128 dividend = Wide::Of(a).Low128();
    u128 q = dividend / divisor;
    u128 r = dividend % divisor;
    // Negative when the divisor has more places than the dividend; the next loop then brings in
    // digits until the scale is 0. For 1 / 0.5 it starts at -1 with q = 0 and r = 1, and one step
    // gives 10 / 5 = 2.
    int scale = a.Scale() - b.Scale();
    // Each step below keeps q within 97 bits and r below the divisor, so
    // q * 10 and r * 10 stay inside 128 bits.
    for (; scale < 0; ++scale) {
        q = q * 10 + r * 10 / divisor;
        r = r * 10 % divisor;
        if (q > kMax96) {
            throw OverflowError(kOverflowText);
        }
    }
    // Adds fractional digits until the division comes out even, the scale is used up or the next
    // digit would not fit. 1 / 8 passes through 1, 12 and 125 and stops at scale 3. 2 / 3 stops at
    // 28 sixes, and the extra digit 6 below turns the last one into 7.
    while (r != 0 && scale < Decimal::kMaxScale) {
        u128 next = q * 10 + r * 10 / divisor;
        if (next > kMax96) {
            break;
        }
        q = next;
        r = r * 10 % divisor;
        ++scale;
    }
    if (r == 0) {
        return Fit(Wide::Of(q), scale, negative);
    }
    // One more digit decides the rounding; Fit drops it again.
    return Fit(Wide::Of(q * 10 + r * 10 / divisor), scale + 1, negative);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsZero() && b.IsZero()) {
        return std::strong_ordering::equal;
    }
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    int scale = std::max(a.Scale(), b.Scale());
    Wide wa = Wide::Of(a);
    Wide wb = Wide::Of(b);
    ScaleUp(wa, scale - a.Scale());
    ScaleUp(wb, scale - b.Scale());
    // Between two negative values the larger magnitude is the smaller number, so the operands
    // swap.
    return a.IsNegative() ? wb <=> wa : wa <=> wb;
}

bool Decimal::IdenticalTo(const Decimal& other) const {
    return *this == other && m_scale == other.m_scale;
}

std::string Decimal::ToString() const {
    return ToString(Culture::Current());
}

std::string Decimal::ToString(const Culture& culture) const {
    std::string digits = MantissaDigits();
    if (m_scale > 0) {
        if (digits.size() <= m_scale) {
            // Pads so that at least one digit stands before the separator: mantissa 1 at scale 3
            // becomes "0001" and then "0.001".
            digits.insert(0, m_scale + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - m_scale, culture.DecimalSeparator());
    }
    return m_negative ? culture.NegativeSign() + digits : digits;
}

Decimal Decimal::Parse(std::string_view text) {
    return rt::Parse::Decimal(text);
}

Decimal Decimal::Parse(std::string_view text, const Culture& culture) {
    return rt::Parse::Decimal(text, culture);
}

}  // namespace rt

#include "runtime/values/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/core/Errors.h"

namespace rt {

namespace {

const char* const kFormatText = "Input string was not in a correct format.";

enum class Status { Ok, Format, Overflow };

bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Rules {
    bool decimals = false;
    bool groups = false;
    bool exponent = false;
    bool trailingSign = false;
};

// A number taken apart: significant integer digits (no leading zeros),
// fraction digits as written (capped), and a decimal exponent.
struct Scanned {
    bool negative = false;
    std::string integer;
    std::string fraction;
    int64_t exponent = 0;
};

// The fraction digits kept: far more than any type here resolves, few
// enough that a very long text costs nothing more.
constexpr size_t kMaxFraction = 800;
constexpr size_t kMaxInteger = 800;
constexpr int64_t kExponentCap = 100000;

Status Scan(std::string_view text, const Culture& culture, const Rules& rules, Scanned& out) {
    std::string_view s = Parse::Trim(text);
    bool signSeen = false;
    if (StartsWith(s, culture.NegativeSign())) {
        out.negative = true;
        signSeen = true;
        s.remove_prefix(culture.NegativeSign().size());
    } else if (StartsWith(s, culture.PositiveSign())) {
        signSeen = true;
        s.remove_prefix(culture.PositiveSign().size());
    }
    bool anyDigit = false;
    int64_t droppedInteger = 0;
    while (!s.empty()) {
        if (IsDigit(s[0])) {
            anyDigit = true;
            if (s[0] != '0' || !out.integer.empty()) {
                if (out.integer.size() < kMaxInteger) {
                    out.integer.push_back(s[0]);
                } else {
                    ++droppedInteger;
                }
            }
            s.remove_prefix(1);
        } else if (rules.groups && anyDigit && !StartsWith(s, culture.DecimalSeparator()) &&
                   StartsWith(s, culture.GroupSeparator())) {
            s.remove_prefix(culture.GroupSeparator().size());
        } else {
            break;
        }
    }
    if (rules.decimals && StartsWith(s, culture.DecimalSeparator())) {
        s.remove_prefix(culture.DecimalSeparator().size());
        while (!s.empty() && IsDigit(s[0])) {
            anyDigit = true;
            if (out.fraction.size() < kMaxFraction) {
                out.fraction.push_back(s[0]);
            }
            s.remove_prefix(1);
        }
    }
    if (!anyDigit) {
        return Status::Format;
    }
    if (rules.exponent && !s.empty() && (s[0] == 'e' || s[0] == 'E')) {
        std::string_view e = s.substr(1);
        bool expNegative = false;
        if (StartsWith(e, culture.NegativeSign())) {
            expNegative = true;
            e.remove_prefix(culture.NegativeSign().size());
        } else if (StartsWith(e, culture.PositiveSign())) {
            e.remove_prefix(culture.PositiveSign().size());
        }
        if (!e.empty() && IsDigit(e[0])) {
            int64_t exp = 0;
            while (!e.empty() && IsDigit(e[0])) {
                exp = std::min<int64_t>(exp * 10 + (e[0] - '0'), kExponentCap);
                e.remove_prefix(1);
            }
            out.exponent = expNegative ? -exp : exp;
            s = e;
        }
    }
    if (rules.trailingSign && !signSeen) {
        if (StartsWith(s, culture.NegativeSign())) {
            out.negative = true;
            s.remove_prefix(culture.NegativeSign().size());
        } else if (StartsWith(s, culture.PositiveSign())) {
            s.remove_prefix(culture.PositiveSign().size());
        }
    }
    if (!s.empty()) {
        return Status::Format;
    }
    out.exponent = std::clamp(out.exponent + droppedInteger, -kExponentCap, kExponentCap);
    return Status::Ok;
}

template <class T>
Status ParseInteger(std::string_view text, const Culture& culture, T& value) {
    Scanned n;
    if (Status st = Scan(text, culture, Rules{}, n); st != Status::Ok) {
        return st;
    }
    if (n.exponent != 0) {
        return Status::Overflow;
    }
    using U = std::make_unsigned_t<T>;
    const U limit =
        n.negative ? U(U(std::numeric_limits<T>::max()) + 1) : U(std::numeric_limits<T>::max());
    U acc = 0;
    for (char c : n.integer) {
        U digit = static_cast<U>(c - '0');
        if (acc > (limit - digit) / 10) {
            return Status::Overflow;
        }
        acc = static_cast<U>(acc * 10 + digit);
    }
    value = n.negative ? static_cast<T>(U(0) - acc) : static_cast<T>(acc);
    return Status::Ok;
}

template <class F>
Status ParseBinary(std::string_view text, const Culture& culture, F& value) {
    std::string_view trimmed = Parse::Trim(text);
    if (EqualsIgnoreAsciiCase(trimmed, culture.NaN())) {
        value = std::numeric_limits<F>::quiet_NaN();
        return Status::Ok;
    }
    if (EqualsIgnoreAsciiCase(trimmed, culture.PositiveInfinity()) ||
        EqualsIgnoreAsciiCase(trimmed, culture.PositiveSign() + culture.PositiveInfinity())) {
        value = std::numeric_limits<F>::infinity();
        return Status::Ok;
    }
    if (EqualsIgnoreAsciiCase(trimmed, culture.NegativeInfinity())) {
        value = -std::numeric_limits<F>::infinity();
        return Status::Ok;
    }
    Scanned n;
    Rules rules;
    rules.decimals = rules.groups = rules.exponent = true;
    if (Status st = Scan(trimmed, culture, rules, n); st != Status::Ok) {
        return st;
    }
    // Rebuilt in the one form std::from_chars reads, whatever the culture.
    std::string plain = n.integer.empty() ? "0" : n.integer;
    if (!n.fraction.empty()) {
        plain += '.';
        plain += n.fraction;
    }
    plain += 'e';
    plain += std::to_string(n.exponent);
    F parsed{};
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way: decide by the magnitude written.
        size_t leadingZeros = n.fraction.find_first_not_of('0');
        int64_t magnitude = !n.integer.empty() ? static_cast<int64_t>(n.integer.size()) + n.exponent
                            : leadingZeros == std::string::npos
                                ? -kExponentCap
                                : n.exponent - static_cast<int64_t>(leadingZeros);
        if (magnitude > 0) {
            return Status::Overflow;
        }
        parsed = 0;
    } else if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) {
        return Status::Format;
    }
    value = n.negative ? -parsed : parsed;
    return Status::Ok;
}

Status ParseDecimal(std::string_view text, const Culture& culture, Decimal& value) {
    Scanned n;
    Rules rules;
    rules.decimals = rules.groups = rules.trailingSign = true;
    if (Status st = Scan(text, culture, rules, n); st != Status::Ok) {
        return st;
    }
    // Beyond 30 decimals no digit can change the rounded result.
    if (n.fraction.size() > 30) {
        n.fraction.resize(30);
    }
    if (n.integer.size() > 29) {
        return Status::Overflow;
    }
    try {
        std::string digits = n.integer + n.fraction;
        value = Decimal::FromDigits(digits.empty() ? "0" : digits,
                                    static_cast<int>(n.fraction.size()), n.negative);
    } catch (const OverflowError&) {
        return Status::Overflow;
    }
    return Status::Ok;
}

template <class T>
T OrThrow(Status st, const T& value, const char* overflowText) {
    if (st == Status::Format) {
        throw FormatError(kFormatText);
    }
    if (st == Status::Overflow) {
        throw OverflowError(overflowText);
    }
    return value;
}

template <class T>
std::optional<T> OrNothing(Status st, const T& value) {
    return st == Status::Ok ? std::optional<T>(value) : std::nullopt;
}

}  // namespace

std::string_view Parse::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int32_t Parse::Int32(std::string_view text, const Culture& culture) {
    int32_t v = 0;
    Status st = ParseInteger(text, culture, v);
    return OrThrow(st, v, "Value was either too large or too small for an Int32.");
}

int64_t Parse::Int64(std::string_view text, const Culture& culture) {
    int64_t v = 0;
    Status st = ParseInteger(text, culture, v);
    return OrThrow(st, v, "Value was either too large or too small for an Int64.");
}

float Parse::Float(std::string_view text, const Culture& culture) {
    float v = 0;
    Status st = ParseBinary(text, culture, v);
    return OrThrow(st, v, "Value was either too large or too small for a Single.");
}

double Parse::Double(std::string_view text, const Culture& culture) {
    double v = 0;
    Status st = ParseBinary(text, culture, v);
    return OrThrow(st, v, "Value was either too large or too small for a Double.");
}

rt::Decimal Parse::Decimal(std::string_view text, const Culture& culture) {
    rt::Decimal v;
    Status st = ParseDecimal(text, culture, v);
    return OrThrow(st, v, "Value was either too large or too small for a Decimal.");
}

std::optional<int32_t> Parse::TryInt32(std::string_view text, const Culture& culture) {
    int32_t v = 0;
    Status st = ParseInteger(text, culture, v);
    return OrNothing(st, v);
}

std::optional<int64_t> Parse::TryInt64(std::string_view text, const Culture& culture) {
    int64_t v = 0;
    Status st = ParseInteger(text, culture, v);
    return OrNothing(st, v);
}

std::optional<float> Parse::TryFloat(std::string_view text, const Culture& culture) {
    float v = 0;
    Status st = ParseBinary(text, culture, v);
    return OrNothing(st, v);
}

std::optional<double> Parse::TryDouble(std::string_view text, const Culture& culture) {
    double v = 0;
    Status st = ParseBinary(text, culture, v);
    return OrNothing(st, v);
}

std::optional<rt::Decimal> Parse::TryDecimal(std::string_view text, const Culture& culture) {
    rt::Decimal v;
    Status st = ParseDecimal(text, culture, v);
    return OrNothing(st, v);
}

}  // namespace rt

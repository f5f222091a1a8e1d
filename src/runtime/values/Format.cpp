/*
 * Turns numbers into text by reducing them to a digit string with a power of ten and a sign, then
 * rounding and laying out that string. The Number overloads first settle what depends on the type,
 * such as non-finite values, hexadecimal and the general form, and pass the rest to NumberOf,
 * which chooses between a standard letter format and a custom pattern. The sign is written after
 * rounding, so a value that rounds to zero prints no minus. Composite templates are parsed by
 * AppendComposite, which formats each argument through Arg::ToString and so comes back to the
 * Number overloads for numeric ones.
 */
#include "runtime/values/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "runtime/core/Errors.h"

namespace rt {

namespace {

const char* const kBadSpecifier = "Format specifier was invalid.";
const char* const kBadComposite = "Input string was not in a correct format.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";

// A number as decimal digits: value = 0.digits x 10^point, digits without
// leading or trailing zeros (none for zero).
struct Digits {
    std::string digits;
    // Counts the digits before the decimal point and may be negative or exceed the length of
    // `digits`: 123.45 is "12345" with 3, 0.05 is "5" with -1, and 1200 is "12" with 4.
    int point = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
    // Trailing zeros can go without touching `point`, because digits are counted from the front. A
    // value left without digits is zero, and its point is reset so that zero has one form.
    void Trim() {
        size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
        if (digits.empty()) {
            point = 0;
        }
    }
    // Keeps the first `keep` digits, rounding half away from zero.
    void RoundKeep(int keep) {
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        // The first significant digit lies more than one place below the last kept one, so the
        // value is under half a unit and becomes zero: 0.006 at one decimal has keep = -1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // A 9 that rounds up becomes 0 and carries left, and as a trailing zero it is simply
            // removed. If every kept digit was a 9, or none was kept, the result is a single 1 one
            // place higher: 9.96 at one decimal goes from "99" to "1" with point 2, which is 10.
            while (!digits.empty() && digits.back() == '9') {
                digits.pop_back();
            }
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        Trim();
    }
    // The places before the point count toward the kept digits: 123.456 at one decimal keeps 3 + 1
    // = 4. For values below 0.1 the point is negative and lowers the count.
    void RoundDecimals(int decimals) { RoundKeep(point + decimals); }
    // The digits before the point, "" for none.
    std::string IntegerPart() const {
        if (point <= 0) {
            return "";
        }
        std::string s = digits.substr(0, std::min<size_t>(point, digits.size()));
        // Restores the zeros that Trim removed: "12" with point 5 gives "12000".
        s.append(point - s.size(), '0');
        return s;
    }
    // The `count` digits after the point.
    std::string FractionPart(int count) const {
        std::string s;
        for (int j = 0; j < count; ++j) {
            // Positions before the first stored digit or after the last one read as 0, so 0.05
            // with count 2 gives "05".
            int idx = point + j;
            s.push_back(idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[idx] : '0');
        }
        return s;
    }
};

Digits OfIntegerText(std::string text, bool negative) {
    Digits d;
    d.negative = negative;
    size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) {
        // Zero is returned without the sign that was passed in.
        return Digits{};
    }
    d.digits = text.substr(first);
    // Must be taken before Trim, while the length still equals the number of integer digits.
    d.point = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

// The mantissa is read as an integer and the point then moved left by the scale: 1.50 is "150"
// with point 3, trimmed to "15", and 3 - 2 = 1. Trailing zeros of the scale are lost here, so the
// general form of a Decimal is made from its own ToString instead.
Digits OfDecimal(const Decimal& v) {
    Digits d = OfIntegerText(v.MantissaDigits(), v.IsNegative());
    if (!d.IsZero()) {
        d.point -= v.Scale();
    }
    return d;
}

// Expects a finite value, since infinity and NaN have no digits to read; the callers handle those
// through NonFinite first. Negative zero loses its sign.
template <class F>
Digits OfBinary(F v, int precision) {
    Digits d;
    d.negative = std::signbit(v);
    if (v == 0) {
        d.negative = false;
        return d;
    }
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    std::string_view text(buf, res.ptr - buf);
    size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+') {
        exp.remove_prefix(1);
    }
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    // Scientific text has one digit before the point while Digits has none, hence the extra 1:
    // 1.5e+03 is "15" with point 4.
    d.point = exponent + 1;
    d.Trim();
    return d;
}

// Call this after rounding: -0.004 at two decimals has become zero by then and prints as 0.00.
std::string Sign(const Digits& d, const Culture& c) {
    return d.negative && !d.IsZero() ? c.NegativeSign() : "";
}

std::string Group(const std::string& integer, const Culture& c) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        out += integer[i];
        // A separator follows a digit when a multiple of three digits remains, so 1234567 is split
        // after the 1 and after the 4.
        size_t remaining = integer.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) {
            out += c.GroupSeparator();
        }
    }
    return out;
}

// The sign is written even for positive exponents and does not come from the culture: 5 with width
// 3 gives "+005". Longer exponents are not cut.
std::string PadExponent(int exponent, int width) {
    std::string s = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, width - s.size(), '0');
    }
    return (exponent < 0 ? "-" : "+") + s;
}

// The general form with `precision` significant digits.
std::string GeneralText(Digits d, int precision, char expChar, const Culture& c) {
    d.RoundKeep(precision);
    if (d.IsZero()) {
        return "0";
    }
    // Taken after rounding, which can move the point: 999.9 with three digits becomes "1" with
    // point 4, so the exponent is 3.
    const int exponent = d.point - 1;
    std::string out = Sign(d, c);
    // The exponent form is used once the integer part would need more digits than the precision,
    // or below 0.0001. With precision 3, 123456 gives 1.23E+05, while 0.0001 stays in plain form
    // and 0.00001 becomes 1E-05.
    if (exponent >= precision || exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += c.DecimalSeparator() + d.digits.substr(1);
        }
        return out + expChar + PadExponent(exponent, 2);
    }
    if (d.point <= 0) {
        return out + "0" + c.DecimalSeparator() + std::string(-d.point, '0') + d.digits;
    }
    out += d.IntegerPart();
    if (static_cast<int>(d.digits.size()) > d.point) {
        out += c.DecimalSeparator() + d.digits.substr(d.point);
    }
    return out;
}

// Splits at semicolons outside quotes and not escaped by a backslash; inside quotes a backslash is
// an ordinary character. The result has at least one entry, and the entries are views into
// `format`, which must outlive them. An unclosed quote swallows the rest and is reported later by
// CustomSection.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Two passes are needed because the integer placeholders must be counted, and the value scaled and
// rounded, before the first digit can be placed. Both passes must skip quotes and escapes in the
// same way, or their placeholder counts would disagree.
std::string CustomSection(Digits d, std::string_view format, const Culture& c) {
    // First pass: the shape of the pattern.
    int intPlaceholders = 0, firstIntZero = -1, fracPlaceholders = 0, lastFracZero = -1;
    int pendingCommas = 0, scaleCommas = 0, percents = 0;
    bool seenPoint = false, grouping = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\'' || ch == '"') {
            size_t end = format.find(ch, i + 1);
            if (end == std::string_view::npos) {
                throw FormatError("Cannot find a matching quote character for the character '" +
                                  std::string(1, ch) + "'.");
            }
            i = end;
        } else if (ch == '\\') {
            ++i;
        } else if (ch == '0' || ch == '#') {
            if (seenPoint) {
                if (ch == '0') {
                    lastFracZero = fracPlaceholders;
                }
                ++fracPlaceholders;
            } else {
                // What a comma does depends on what follows it. Between integer placeholders it
                // turns on grouping; directly before the point or at the end of the pattern each
                // one divides by 1000. Commas therefore wait in pendingCommas until the next
                // placeholder, point or end decides.
                if (pendingCommas > 0 && intPlaceholders > 0) {
                    grouping = true;
                }
                pendingCommas = 0;
                if (ch == '0' && firstIntZero < 0) {
                    firstIntZero = intPlaceholders;
                }
                ++intPlaceholders;
            }
        } else if (ch == ',' && !seenPoint) {
            ++pendingCommas;
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
            if (intPlaceholders > 0) {
                scaleCommas += pendingCommas;
            }
            pendingCommas = 0;
        } else if (ch == '%') {
            ++percents;
        }
    }
    if (!seenPoint && intPlaceholders > 0) {
        scaleCommas += pendingCommas;
    }
    if (!d.IsZero()) {
        // Percent and scaling only shift the point, and must do so before rounding. 12345678 with
        // "0,," goes from point 8 to 2 and prints 12; 0.125 with "0.0%" goes from 0 to 2 and
        // prints 12.5%.
        d.point += 2 * percents - 3 * scaleCommas;
    }
    d.RoundDecimals(fracPlaceholders);

    // From the first 0 onward each integer placeholder demands a digit: "#,##0" has four with the
    // first 0 at index 3, so at least 4 - 3 = 1 digit is shown. With "#" alone, zero prints no
    // digit.
    const int minInteger = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
    std::string integer = d.IntegerPart();
    if (static_cast<int>(integer.size()) < minInteger) {
        integer.insert(0, minInteger - integer.size(), '0');
    }
    std::string fraction = d.FractionPart(fracPlaceholders);
    // Zeros are trimmed back to the last 0 placeholder: with "0.0#" the value 1.5 yields "50" and
    // then "5", while 1 keeps one zero and prints 1.0.
    while (static_cast<int>(fraction.size()) > lastFracZero + 1 && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Second pass: the text. Integer digits fill the placeholders from the
    // right; the leftmost one takes any that are left over.
    std::string out = Sign(d, c);
    const int k = static_cast<int>(integer.size());
    auto emitDigit = [&](int idx) {
        out += integer[idx];
        // Grouping counts the digits left in the whole number, so literals between the
        // placeholders do not shift the separators.
        int remaining = k - 1 - idx;
        if (grouping && remaining > 0 && remaining % 3 == 0) {
            out += c.GroupSeparator();
        }
    };
    int intSeen = 0, fracSeen = 0;
    bool pointDone = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\'' || ch == '"') {
            size_t end = format.find(ch, i + 1);
            // The first pass has already thrown for an unclosed quote, so `end` is a real position
            // here.
            out += format.substr(i + 1, end - i - 1);
            i = end;
        } else if (ch == '\\') {
            if (i + 1 < format.size()) {
                out += format[++i];
            }
        } else if ((ch == '0' || ch == '#') && !pointDone) {
            if (intSeen == 0) {
                // Prints the digits that exceed the other placeholders, none if there are too few.
                // For 1234 with "00" the first placeholder prints 123 and the second prints 4.
                for (int idx = 0; idx < k - (intPlaceholders - 1); ++idx) {
                    emitDigit(idx);
                }
            } else {
                // Matches this placeholder to a digit counted from the right; a negative index
                // means the number is shorter than the pattern. For 12 with "####" the second
                // placeholder gets -1 and the last two get 0 and 1.
                int idx = k - 1 - (intPlaceholders - 1 - intSeen);
                if (idx >= 0) {
                    emitDigit(idx);
                }
            }
            ++intSeen;
        } else if (ch == '0' || ch == '#') {
            if (fracSeen < static_cast<int>(fraction.size())) {
                out += fraction[fracSeen];
            }
            ++fracSeen;
        } else if (ch == '.' && !pointDone) {
            pointDone = true;
            // A pattern such as ".00" has no integer placeholder, so the integer digits are put in
            // front of the point; 12.5 prints as 12.50.
            if (intPlaceholders == 0) {
                out += integer;
            }
            // The separator is left out when no fraction digit remains, so 3 with "0.##" prints as
            // 3.
            if (!fraction.empty()) {
                out += c.DecimalSeparator();
            }
        } else if (ch == ',' || ch == '.') {
            // group and scale markers print nothing
        } else {
            out += ch;
        }
    }
    return out;
}

// The sections stand for positive, negative and zero values. An empty section, or one that is not
// given, falls back to the first, where a negative value keeps its automatic sign. Sections after
// the third are ignored.
std::string Custom(Digits d, std::string_view format, const Culture& c) {
    std::vector<std::string_view> sections = Sections(format);
    if (sections.size() > 3) {
        sections.resize(3);
    }
    std::string_view section = sections[0];
    if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        d.negative = false;  // the section carries its own sign
    } else if (d.IsZero() && sections.size() == 3 && !sections[2].empty()) {
        section = sections[2];
    }
    return CustomSection(d, section, c);
}

struct Standard {
    char letter = 0;
    // -1 means that no precision was given, which differs from an explicit 0: "F" prints two
    // decimals and "F0" none.
    int precision = -1;
};

// Accepts one ASCII letter with at most two digits, so the precision ends at 99. Other text
// returns no value and is taken as a custom pattern. A single unknown letter does match here and
// is then rejected by StandardText.
std::optional<Standard> AsStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) {
        return std::nullopt;
    }
    char l = format[0];
    if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) {
        return std::nullopt;
    }
    Standard s{l, -1};
    if (format.size() > 1) {
        s.precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') {
                return std::nullopt;
            }
            s.precision = s.precision * 10 + (ch - '0');
        }
    }
    return s;
}

// The standard hexadecimal specifier ("X", "x4"), or no value.
std::optional<Standard> AsHex(std::string_view format) {
    std::optional<Standard> s = AsStandard(format);
    if (s && (s->letter == 'X' || s->letter == 'x')) {
        return s;
    }
    return std::nullopt;
}

enum class Source { Integer, Decimal, Binary };

// Standard formats other than G and R, which each type treats its own way.
std::string StandardText(Digits d, const Standard& s, Source source, const Culture& c) {
    switch (s.letter) {
        case 'F':
        case 'f':
        case 'N':
        case 'n':
        case 'P':
        case 'p': {
            const bool percent = s.letter == 'P' || s.letter == 'p';
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // Zero must keep point 0, so it is not shifted. 0.1234 goes from point 0 to 2 and
            // prints as 12.34 %.
            if (percent && !d.IsZero()) {
                d.point += 2;
            }
            d.RoundDecimals(decimals);
            std::string integer = d.IntegerPart();
            if (integer.empty()) {
                integer = "0";
            }
            if (s.letter != 'F' && s.letter != 'f') {
                integer = Group(integer, c);
            }
            std::string out = Sign(d, c) + integer;
            if (decimals > 0) {
                out += c.DecimalSeparator() + d.FractionPart(decimals);
            }
            return percent ? out + " %" : out;
        }
        case 'E':
        case 'e': {
            const int decimals = s.precision < 0 ? 6 : s.precision;
            // One digit stands before the point, hence the extra 1. 12345 with "E2" keeps "123"
            // and prints 1.23E+004; the resize below puts back zeros that trimming removed.
            d.RoundKeep(decimals + 1);
            std::string digits = d.IsZero() ? "0" : d.digits;
            digits.resize(decimals + 1, '0');
            std::string out = Sign(d, c) + digits[0];
            if (decimals > 0) {
                out += c.DecimalSeparator() + digits.substr(1);
            }
            return out + s.letter + PadExponent(d.IsZero() ? 0 : d.point - 1, 3);
        }
        case 'D':
        case 'd': {
            if (source != Source::Integer) {
                throw FormatError(kBadSpecifier);
            }
            std::string integer = d.IntegerPart();
            // The minimum of 1 makes zero print as 0, since its integer part is empty. -42 with
            // "D5" gives -00042, as the sign does not count toward the width.
            if (static_cast<int>(integer.size()) < std::max(s.precision, 1)) {
                integer.insert(0, std::max(s.precision, 1) - integer.size(), '0');
            }
            return Sign(d, c) + integer;
        }
        default:
            throw FormatError(kBadSpecifier);
    }
}

std::string Hex(uint64_t bits, const Standard& s) {
    const char* alphabet = s.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs before the test so that zero still yields one digit.
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < s.precision) {
        out.insert(0, s.precision - out.size(), '0');
    }
    return out;
}

// `generalText` is the caller's ready-made general form, returned for R and for G without a
// positive precision. That keeps what Digits cannot hold: the Decimal 1.50 prints as 1.50 with "G"
// but as 1.5 with "G3".
std::string NumberOf(Digits d, std::string_view format, Source source, const Culture& c,
                     const std::string& generalText) {
    if (std::optional<Standard> s = AsStandard(format)) {
        if (s->letter == 'G' || s->letter == 'g' || s->letter == 'R' || s->letter == 'r') {
            if (s->precision <= 0 || s->letter == 'R' || s->letter == 'r') {
                return generalText;
            }
            return GeneralText(d, s->precision, s->letter == 'G' ? 'E' : 'e', c);
        }
        return StandardText(d, *s, source, c);
    }
    return Custom(std::move(d), format, c);
}

template <class F>
std::optional<std::string> NonFinite(F v, const Culture& c) {
    if (std::isnan(v)) {
        return c.NaN();
    }
    if (std::isinf(v)) {
        return v > 0 ? c.PositiveInfinity() : c.NegativeInfinity();
    }
    return std::nullopt;
}

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx; a
// two-byte letter counts once.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string Format::Number(const Decimal& value, std::string_view format, const Culture& culture) {
    if (format.empty()) {
        return value.ToString(culture);
    }
    if (AsHex(format)) {
        throw FormatError(kBadSpecifier);
    }
    return NumberOf(OfDecimal(value), format, Source::Decimal, culture, value.ToString(culture));
}

std::string Format::Number(double value, std::string_view format, const Culture& culture) {
    // Comes before the format is looked at, so NaN and the infinities print the culture's text
    // whatever the format says.
    if (auto special = NonFinite(value, culture)) {
        return *special;
    }
    if (AsHex(format)) {
        throw FormatError(kBadSpecifier);
    }
    if (format.empty()) {
        return General(value, culture);
    }
    // Patterns start from 15 significant digits, so 0.1 enters as the single digit 1 without the
    // tail of its binary value.
    return NumberOf(OfBinary(value, 15), format, Source::Binary, culture, General(value, culture));
}

std::string Format::Number(float value, std::string_view format, const Culture& culture) {
    if (auto special = NonFinite(value, culture)) {
        return *special;
    }
    if (AsHex(format)) {
        throw FormatError(kBadSpecifier);
    }
    if (format.empty()) {
        return General(value, culture);
    }
    if (std::optional<Standard> s = AsStandard(format);
        s && (s->letter == 'R' || s->letter == 'r')) {
        // The round-trip format tries seven digits, reads them back and moves to nine if the float
        // differs; nine are enough to identify a float. This has to happen before NumberOf, which
        // would return the general text for R. The trial text is invariant so that from_chars can
        // read it.
        std::string g7 = GeneralText(OfBinary(value, 7), 7, 'E', Culture::Invariant());
        float back = 0;
        std::from_chars(g7.data(), g7.data() + g7.size(), back);
        return back == value ? General(value, culture)
                             : GeneralText(OfBinary(value, 9), 9, 'E', culture);
    }
    return NumberOf(OfBinary(value, 7), format, Source::Binary, culture, General(value, culture));
}

std::string Format::Number(int64_t value, std::string_view format, const Culture& culture) {
    if (std::optional<Standard> s = AsHex(format)) {
        // The cast keeps the two's complement bits, so -1 prints as sixteen F digits.
        return Hex(static_cast<uint64_t>(value), *s);
    }
    // Negating as unsigned also works for the smallest int64_t, whose magnitude of 2^63 does not
    // fit the signed type.
    uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    Digits d = OfIntegerText(std::to_string(magnitude), value < 0);
    std::string general = Sign(d, culture) + (d.IsZero() ? "0" : d.IntegerPart());
    return format.empty() ? general : NumberOf(d, format, Source::Integer, culture, general);
}

std::string Format::Number(uint64_t value, std::string_view format, const Culture& culture) {
    if (std::optional<Standard> s = AsHex(format)) {
        return Hex(value, *s);
    }
    std::string general = std::to_string(value);
    return format.empty()
               ? general
               : NumberOf(OfIntegerText(general, false), format, Source::Integer, culture, general);
}

std::string Format::General(float value, const Culture& culture) {
    if (auto special = NonFinite(value, culture)) {
        return *special;
    }
    return GeneralText(OfBinary(value, 7), 7, 'E', culture);
}

std::string Format::General(double value, const Culture& culture) {
    if (auto special = NonFinite(value, culture)) {
        return *special;
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    // Fifteen digits are used when they read back as the same double, otherwise 17, which is
    // enough for any double. 0.1 stays 0.1, while 0.1 + 0.2 prints as 0.30000000000000004. The
    // choice also sets where GeneralText changes to the exponent form.
    const int precision = back == value ? 15 : 17;
    return GeneralText(OfBinary(value, precision), precision, 'E', culture);
}

std::string Format::General(const Decimal& value, const Culture& culture) {
    return value.ToString(culture);
}

// Doubled braces print one brace, and a lone closing brace is an error. Text is appended as
// parsing goes on, so when an exception is thrown `out` keeps what was already written.
void Format::AppendComposite(std::string& out, const Culture& culture, std::string_view format,
                             std::span<const Arg> args) {
    // Bounds both the argument index and the width. Since readNumber tests it after each digit,
    // the int never goes beyond seven digits and cannot overflow.
    constexpr int kLimit = 1'000'000;
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char ch = format[i];
        if (ch == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError(kBadComposite);
        }
        if (ch != '{') {
            size_t next = format.find_first_of("{}", i);
            size_t end = next == std::string_view::npos ? n : next;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        auto skipSpaces = [&] {
            while (i < n && format[i] == ' ') {
                ++i;
            }
        };
        auto readNumber = [&](int& value) {
            if (i >= n || format[i] < '0' || format[i] > '9') {
                throw FormatError(kBadComposite);
            }
            value = 0;
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                value = value * 10 + (format[i] - '0');
                if (value >= kLimit) {
                    throw FormatError(kBadComposite);
                }
                ++i;
            }
        };
        int index = 0;
        readNumber(index);
        skipSpaces();
        int width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            readNumber(width);
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            // The format runs verbatim to the next brace, spaces included, and cannot contain
            // braces itself; an opening brace before the closing one is an error.
            size_t end = format.find_first_of("{}", i + 1);
            if (end == std::string_view::npos || format[end] == '{') {
                throw FormatError(kBadComposite);
            }
            spec = format.substr(i + 1, end - i - 1);
            i = end;
        }
        if (i >= n || format[i] != '}') {
            throw FormatError(kBadComposite);
        }
        ++i;
        // Tested after the whole item has been parsed, so a malformed item is reported as such
        // even when its index is also out of range.
        if (index >= static_cast<int>(args.size())) {
            throw FormatError(kBadIndex);
        }
        std::string text = args[index].ToString(spec, culture);
        size_t length = CodePoints(text);
        // The width is a minimum in code points and longer text is not cut. "ab" with width 5 gets
        // three spaces, in front by default and behind for -5.
        size_t pad = static_cast<size_t>(width) > length ? width - length : 0;
        if (!left) {
            out.append(pad, ' ');
        }
        out += text;
        if (left) {
            out.append(pad, ' ');
        }
    }
}

std::string Format::Composite(const Culture& culture, std::string_view format,
                              std::span<const Arg> args) {
    std::string out;
    AppendComposite(out, culture, format, args);
    return out;
}

// Picks the overload for the stored type. An empty argument gives empty text, which the composite
// code still pads to its width. Strings and booleans ignore the format, and a TimeSpan receives
// the format but not the culture.
std::string Format::Arg::ToString(std::string_view format, const Culture& culture) const {
    struct Visitor {
        std::string_view format;
        const Culture& culture;
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int64_t v) const { return Format::Number(v, format, culture); }
        std::string operator()(uint64_t v) const { return Format::Number(v, format, culture); }
        std::string operator()(float v) const { return Format::Number(v, format, culture); }
        std::string operator()(double v) const { return Format::Number(v, format, culture); }
        std::string operator()(const Decimal& v) const {
            return Format::Number(v, format, culture);
        }
        std::string operator()(const DateTime& v) const { return v.ToString(format, culture); }
        std::string operator()(TimeSpan v) const { return v.ToString(format); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Visitor{format, culture}, m_value);
}

}  // namespace rt

/*
 * Converts amounts to short text with a unit and back, and writes distances and minute-second
 * times. Printing and reading share one ladder table: StepFor chooses a row by the size of an
 * amount, UnitOf by the ending of a text, and a null row means no unit. The widget functions build
 * on the same text as the string functions.
 */
#include "util/ExtendTool.h"

#include <array>
#include <cmath>
#include <string_view>

#include "runtime/core/Errors.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "runtime/values/Format.h"
#include "runtime/values/Parse.h"

namespace velmora {

namespace {

// One rung: ten to the exponent is both the smallest amount that takes the unit and its divisor.
// Reading matches the lower spelling.
struct Step {
    int exponent;
    const char* lower;
    const char* upper;
};

// Top down; "ae" is two orders above "ad", not three.
constexpr std::array<Step, 9> kLadder = {{{26, "ae", "AE"},
                                          {24, "ad", "AD"},
                                          {21, "ac", "AC"},
                                          {18, "ab", "AB"},
                                          {15, "aa", "AA"},
                                          {12, "t", "T"},
                                          {9, "b", "B"},
                                          {6, "m", "M"},
                                          {3, "k", "K"}}};

// The negated exponent is passed as the scale, so 3 gives 1000; working in Decimal keeps 10^26
// exact, which a 64-bit integer could not hold.
rt::Decimal PowerOfTen(int exponent) {
    return rt::Decimal::FromDigits("1", -exponent, false);
}

const Step* StepFor(const rt::Decimal& amount) {
    for (const Step& step : kLadder) {
        // The first hit wins, so the table must stay in descending order; otherwise 2500000 could
        // stop at "k". Zero and negative amounts reach no threshold and end at null.
        if (amount >= PowerOfTen(step.exponent)) {
            return &step;
        }
    }
    return nullptr;
}

std::string ShortForm(const rt::Decimal& coin, const std::string& pattern, bool upper) {
    const rt::Culture& culture = rt::Culture::Current();
    if (const Step* step = StepFor(coin)) {
        // The rung is fixed before rounding and not chosen again: 999950 with one decimal becomes
        // 999.95 and prints as "1000.0k".
        rt::Decimal quotient = coin / PowerOfTen(step->exponent);
        return rt::Format::Number(quotient, pattern, culture) + (upper ? step->upper : step->lower);
    }
    return rt::Format::Number(coin, "0", culture);
}

std::string CoinPattern(int fixNum) {
    // 3 gives "0.000". The test also keeps a negative fixNum from turning into a huge length in
    // the cast.
    return fixNum >= 1 ? "0." + std::string(static_cast<size_t>(fixNum), '0') : "0.";
}

std::string Joined(const rt::Decimal& coin, int fixNum, const std::optional<std::string>& connect,
                   int forward) {
    std::string text = ExtendTool::GetFormatCoin(coin, fixNum);
    if (connect) {
        // For 1500 with two decimals and "+", forward 0 gives "+1.50k" and 1 gives "1.50k+".
        text = forward == 0 ? *connect + text : text + *connect;
    }
    return text;
}

// The unit step a text ends with; two-letter units are tried first.
const Step* UnitOf(std::string_view text) {
    // Order matters because "5ab" also ends with "b": trying "b" first would read 10^9 instead of
    // 10^18.
    for (const char* unit : {"aa", "ab", "ac", "ad", "ae", "k", "m", "b", "t"}) {
        std::string_view u(unit);
        // Case counts, so "1.2K" matches no unit.
        if (text.size() >= u.size() && text.substr(text.size() - u.size()) == u) {
            for (const Step& step : kLadder) {
                if (u == step.lower) {
                    return &step;
                }
            }
        }
    }
    return nullptr;
}

// Returns a reference into the caller's optional, not a copy, because callers keep a string_view
// of it.
const std::string& Required(const std::optional<std::string>& value) {
    if (!value) {
        throw rt::NullReferenceError();
    }
    return *value;
}

}  // namespace

std::string ExtendTool::GetFormatCoin(const rt::Decimal& coin, int fixNum) {
    return ShortForm(coin, CoinPattern(fixNum), false);
}

void ExtendTool::FormatCoin(rt::Text* text, const rt::Decimal& coin, int fixNum,
                            const std::optional<std::string>& ConnectStr, int forward) {
    if (text == nullptr) {
        throw rt::NullReferenceError();
    }
    text->SetText(Joined(coin, fixNum, ConnectStr, forward));
}

void ExtendTool::FormatCoin(rt::InputField* text, const rt::Decimal& coin, int fixNum,
                            const std::optional<std::string>& ConnectStr, int forward) {
    if (text == nullptr) {
        throw rt::NullReferenceError();
    }
    text->SetText(Joined(coin, fixNum, ConnectStr, forward));
}

std::string ExtendTool::GetFormatCoinDaXie(const rt::Decimal& coin) {
    return ShortForm(coin, "0.0", true);
}

rt::Decimal ExtendTool::FormatUnitToNumber(const std::optional<std::string>& value) {
    std::string_view text = Required(value);
    const Step* step = UnitOf(text);
    if (step == nullptr) {
        return rt::Parse::Decimal(text);
    }
    // Cuts one or two characters, leaving the number. Digits lost in printing do not return: 1234
    // printed as "1.2k" reads back as 1200.
    text.remove_suffix(std::string_view(step->lower).size());
    return rt::Parse::Decimal(text) * PowerOfTen(step->exponent);
}

float ExtendTool::FormatUnitToFolat(const std::optional<std::string>& value) {
    std::string_view text = Required(value);
    if (const Step* step = UnitOf(text)) {
        // The unit is dropped, so "1.5k" and "1.5m" both give 1.5; GetUnit tells them apart.
        text.remove_suffix(std::string_view(step->lower).size());
    }
    return rt::Parse::Float(text);
}

float ExtendTool::FormatUnitToFolat(const rt::Decimal& value) {
    if (const Step* step = StepFor(value)) {
        // Divides in Decimal first and narrows to float last, so rounding to float happens once.
        return (value / PowerOfTen(step->exponent)).ToFloat();
    }
    return value.ToFloat();
}

int ExtendTool::FormatUnitToInit(const std::optional<std::string>& value) {
    if (!value) {
        return 0;
    }
    return rt::Parse::TryInt32(*value).value_or(0);
}

std::string ExtendTool::GetUnit(const std::optional<std::string>& value) {
    const Step* step = UnitOf(Required(value));
    // The null row must be handled here, since a std::string cannot be built from a null pointer.
    return step ? step->lower : "";
}

void ExtendTool::FormatDistance(rt::Text* text, float distance, int /*fixNum*/) {
    if (text == nullptr) {
        throw rt::NullReferenceError();
    }
    // Saturate instead of leaving the int range (undefined in C++); NaN reads 0.
    int metres = 0;
    // NaN compares false with both bounds and would otherwise reach the cast.
    if (std::isnan(distance)) {
        metres = 0;
    } else if (distance >= 2147483648.0f) {
        // The bound is 2^31 because INT32_MAX has no exact float; the next float below,
        // 2147483520, still fits the cast.
        metres = INT32_MAX;
    } else if (distance <= -2147483648.0f) {
        metres = INT32_MIN;
    } else {
        metres = static_cast<int>(distance);
    }
    text->SetText(std::to_string(metres) + "m");
}

std::string ExtendTool::SecondTOMinAndSec(int second) {
    const rt::Culture& culture = rt::Culture::Current();
    // Minutes do not roll over into hours: 3675 gives "61:15". Division and remainder both
    // truncate toward zero, which is why a negative time carries its sign in both parts.
    return rt::Format::Number(second / 60, "00", culture) + ":" +
           rt::Format::Number(second % 60, "00", culture);
}

}  // namespace velmora

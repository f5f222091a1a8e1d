// Numeric and date-time patterns and composite formats from arbitrary text:
// the formatters answer or raise FormatError.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/core/Errors.h"
#include "runtime/values/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::Culture& inv = rt::Culture::Invariant();
    // A fraction, a negative integer, the largest decimal and a date, so one pattern meets each
    // kind of value.
    const std::array<rt::Format::Arg, 4> args{
        rt::Format::Arg(-1234.5678), rt::Format::Arg(int64_t{-42}),
        rt::Format::Arg(rt::Decimal::MaxValue()),
        rt::Format::Arg(rt::DateTime(2026, 12, 25, 21, 38, 36))};
    // Each value has its own try block: a pattern refused for one is still tried on the rest.
    for (const auto& arg : args) {
        try {
            arg.ToString(text, inv);
        } catch (const rt::FormatError&) {
        }
    }
    try {
        rt::Format::Number(1.5f, text, inv);
    } catch (const rt::FormatError&) {
    }
    try {
        // Here the text is the whole format, and indexes 0 to 3 have an argument behind them.
        rt::Format::Composite(inv, text, args);
    } catch (const rt::FormatError&) {
    }
    try {
        rt::TimeSpan(-123456789).ToString(text);
    } catch (const rt::FormatError&) {
    }
    return 0;
}

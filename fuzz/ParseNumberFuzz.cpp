// Number parsers on arbitrary text: they either answer or raise FormatError
// or OverflowError; a decimal that parses prints and reads back identically.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/core/Errors.h"
#include "runtime/values/Culture.h"
#include "runtime/values/Parse.h"

namespace {

template <class F>
void Allowed(F&& parse) {
    try {
        parse();
    } catch (const rt::FormatError&) {
    } catch (const rt::OverflowError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const rt::Culture* culture : {&rt::Culture::Invariant(), &rt::Culture::German()}) {
        Allowed([&] { rt::Parse::Int32(text, *culture); });
        Allowed([&] { rt::Parse::Int64(text, *culture); });
        Allowed([&] { rt::Parse::Float(text, *culture); });
        Allowed([&] { rt::Parse::Double(text, *culture); });
        Allowed([&] {
            rt::Decimal d = rt::Parse::Decimal(text, *culture);
            rt::Decimal back = rt::Parse::Decimal(d.ToString(*culture), *culture);
            if (!back.IdenticalTo(d)) {
                std::abort();
            }
        });
    }
    return 0;
}

// The date-time parser on arbitrary text: an answer or FormatError; a value
// that parses prints in the general form and reads back to the same second.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/core/Errors.h"
#include "runtime/values/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const rt::Culture* culture : {&rt::Culture::Invariant(), &rt::Culture::German()}) {
        try {
            rt::DateTime d = rt::DateTime::Parse(text, *culture);
            rt::DateTime back = rt::DateTime::Parse(d.ToString(*culture), *culture);
            if (back.Ticks() != d.Ticks() - d.Ticks() % rt::TimeSpan::kTicksPerSecond) {
                std::abort();
            }
        } catch (const rt::FormatError&) {
        }
    }
    return 0;
}

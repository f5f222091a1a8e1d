// Masking a member of JSON text, on arbitrary text (the first line is the
// member's name): text that is not JSON is hidden whole; masked JSON is JSON
// again, and every member of that name, at any depth, holds only the mask.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/core/JsonInput.h"
#include "runtime/core/Redact.h"

namespace {

bool OnlyMasked(const nlohmann::ordered_json& value, const std::string& key) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items())
            if (name == key ? member != rt::Redact::Mask : !OnlyMasked(member, key))
                return false;
    } else if (value.is_array()) {
        for (const auto& element : value)
            if (!OnlyMasked(element, key))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\n');
    if (split == std::string_view::npos)
        return 0;
    const std::string key(input.substr(0, split));
    const std::string text(input.substr(split + 1));
    const std::string masked = rt::Redact::JsonMember(text, key);
    auto parsed = rt::JsonInput::Parse(text);
    if (parsed.is_discarded()) {
        if (masked != "<" + std::to_string(text.size()) + " characters, not JSON, hidden>")
            std::abort();
        return 0;
    }
    auto again = nlohmann::ordered_json::parse(masked, nullptr, false);
    if (again.is_discarded() || !OnlyMasked(again, key))
        std::abort();
    return 0;
}

/*
 * The text is parsed, masked in place and written out again, so the result is compact whatever
 * spacing the input had.
 */
#include "runtime/core/Redact.h"

#include <nlohmann/json.hpp>

#include "runtime/core/JsonInput.h"

namespace rt {

namespace {
void MaskMembers(nlohmann::ordered_json& value, const std::string& key) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            // A match is replaced whole, even an object or array: with key "k", {"a":{"k":[1,2]}}
            // becomes {"a":{"k":"***"}}.
            if (name == key)
                member = Redact::Mask;
            else
                MaskMembers(member, key);
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            MaskMembers(element, key);
    }
}
}  // namespace

std::string Redact::JsonMember(const std::string& text, const std::string& key) {
    auto parsed = JsonInput::Parse(text);
    if (parsed.is_discarded())
        return "<" + std::to_string(text.size()) + " characters, not JSON, hidden>";
    MaskMembers(parsed, key);
    // With the default handler, dump throws on invalid UTF-8; replace substitutes a character
    // instead.
    return parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace rt

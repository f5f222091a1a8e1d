#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// Parsing of JSON that comes from outside (host messages, answers of other
// programs). Besides malformed text it refuses nesting deeper than MaxDepth,
// so that nothing later walks a value deep enough to exhaust the stack.
class JsonInput {
public:
    static constexpr int MaxDepth = 64;

    // The value, or a discarded value (is_discarded()) when the text is not
    // JSON or nests too deeply.
    static nlohmann::ordered_json Parse(const std::string& text);
    static bool DepthWithin(const std::string& text, int maxDepth);
};

}  // namespace rt

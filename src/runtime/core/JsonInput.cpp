/*
 * A flat scan measures the nesting before the parser runs, so text that is too deep is turned away
 * before any value is built from it.
 */
#include "runtime/core/JsonInput.h"

namespace rt {

bool JsonInput::DepthWithin(const std::string& text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[1]]" passes, while "[[[" fails at its third bracket.
            if (++depth > maxDepth)
                return false;
        } else if (c == ']' || c == '}') {
            // Kinds are not matched and a stray closer can take depth below zero; the parser
            // rejects such text afterwards.
            --depth;
        }
    }
    return true;
}

nlohmann::ordered_json JsonInput::Parse(const std::string& text) {
    if (!DepthWithin(text, MaxDepth))
        return nlohmann::ordered_json::value_t::discarded;
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace rt

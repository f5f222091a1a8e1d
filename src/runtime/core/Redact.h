#pragma once

#include <string>

namespace rt {

// Keeps secrets out of log lines, records and the trace.
class Redact {
public:
    static constexpr const char* Mask = "***";

    // The JSON text with the value of every member named `key`, at any
    // depth, replaced by Mask. A text that is not JSON could hold the secret
    // anywhere, so it is replaced whole by a note of its length.
    static std::string JsonMember(const std::string& text, const std::string& key);
};

}  // namespace rt

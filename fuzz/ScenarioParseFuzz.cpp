// The scenario parser on arbitrary text: a refusal names a line and keeps no
// steps; accepted steps come in line order, and every word read back through
// Quote parses to the same word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/scenario/ScenarioParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::ScenarioParser::Result result = rt::ScenarioParser::Parse(text);
    if (!result.Ok()) {
        if (result.errorLine < 1 || !result.steps.empty())
            std::abort();
        return 0;
    }
    int previous = 0;
    for (const rt::ScenarioStep& step : result.steps) {
        if (step.line <= previous || step.words.empty() || step.text.empty())
            std::abort();
        previous = step.line;
        for (const std::string& word : step.words) {
            auto again = rt::ScenarioParser::Parse("step " + rt::ScenarioParser::Quote(word));
            if (!again.Ok() || again.steps.size() != 1 || again.steps[0].words.size() != 2 ||
                again.steps[0].words[1] != word)
                std::abort();
        }
    }
    return 0;
}

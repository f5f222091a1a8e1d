#pragma once

#include <string>
#include <vector>

namespace rt {

// One step of a scenario file: its line number, the line as written (without
// its comment) and its words, quoted words unquoted.
struct ScenarioStep {
    int line = 0;
    std::string text;
    std::vector<std::string> words;
};

}  // namespace rt

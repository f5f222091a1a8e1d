#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {

// One step of a scenario file: its line number, the line as written (without
// its comment) and its words, quoted words unquoted. Steps written alike
// share their text and words, so that a long scenario that repeats itself
// costs little more than its line numbers.
struct ScenarioStep {
    struct Content {
        std::string text;
        std::vector<std::string> words;
    };

    ScenarioStep(int line, std::shared_ptr<const Content> content)
        : line(line), m_content(std::move(content)) {}

    const std::string& Text() const { return m_content->text; }
    const std::vector<std::string>& Words() const { return m_content->words; }

    int line = 0;

private:
    std::shared_ptr<const Content> m_content;
};

}  // namespace rt

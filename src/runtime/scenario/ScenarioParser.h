#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scenario/ScenarioStep.h"

namespace rt {

// Reads the text of a scenario file into steps.
//
// One step a line; words are separated by spaces or tabs. A word may be
// quoted ("VPN Connecting...") to hold spaces; inside quotes \" is a quote,
// \\ a backslash, and \n, \r and \t what they are in C. A '#' that starts a word begins a
// comment to the end of the line. Blank and comment lines are skipped.
//
// The text must be UTF-8 without control characters other than tabs (and
// a carriage return before a line end); a byte-order mark before it is
// skipped. The first fault found is reported
// with its line and nothing else is returned.
class ScenarioParser {
public:
    struct Result {
        std::vector<ScenarioStep> steps;
        // Set when the text was refused; steps is then empty.
        int errorLine = 0;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    static Result Parse(std::string_view source);

    // The text in quotes, escaped as the parser reads it back; for messages
    // that show a text in full on one line.
    static std::string Quote(std::string_view text);
};

}  // namespace rt

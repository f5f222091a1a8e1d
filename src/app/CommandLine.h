#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace velmora {

// Reads velmora's arguments. Options take their value as the next argument
// or after '=' (--run-for=2). Nothing is touched on disk here.
class CommandLine {
public:
    struct Result {
        std::optional<AppOptions> options;  // empty when the arguments are wrong
        std::string error;                  // why, in one line
    };

    // The arguments without the program name.
    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage(const std::string& program);
    // Whether the option (without '=VALUE') takes its value from the next
    // argument.
    static bool TakesValue(const std::string& name);
};

}  // namespace velmora

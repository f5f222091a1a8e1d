#pragma once

#include <string>
#include <utility>

namespace rt {

// What a scenario step (or the app's set-up for a scenario) reports: success,
// or the reason it failed, worded to follow "file.scn:12: ".
struct StepResult {
    bool ok = true;
    std::string error;

    static StepResult Ok() { return {}; }
    static StepResult Fail(std::string error) { return {false, std::move(error)}; }
};

}  // namespace rt

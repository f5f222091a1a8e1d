#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "runtime/scenario/StepResult.h"

namespace rt {
class ScenarioRunner;
}

namespace velmora {

// Random input, as a phone's monkey tool gives it, in scenario steps:
//   monkey SEED COUNT   COUNT random steps drawn from SEED: taps and presses
//                       on the buttons that show, keys, typing into fields
//                       that show, device-panel switches and actions, pauses
//   monkey-recover      closes what is open, puts the switches back to a
//                       world where a connect can succeed, lets running
//                       work end and disconnects
// Each step they take is traced as "monkey" with its text before it runs,
// so that a run can be replayed, and cut down, as a plain scenario.
class MonkeySteps {
public:
    static void Add(rt::ScenarioRunner& runner);

private:
    // One random step's text for the screen as it stands.
    static std::string Draw(std::mt19937& random);
    using Take = std::function<rt::StepResult(const std::string& text)>;
    static rt::StepResult Recover(const Take& take);
};

}  // namespace velmora

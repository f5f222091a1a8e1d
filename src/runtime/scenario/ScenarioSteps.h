#pragma once

#include <optional>
#include <string>

#include "runtime/scenario/ScenarioRunner.h"

namespace rt {

class Button;
class GameObject;

// The generic steps of a scenario, as listed in ScenarioRunner. Each checks
// its words first and fails with its usage when they do not fit; a failed
// step changes nothing.
class ScenarioSteps {
public:
    static void Register(ScenarioRunner& runner);

    // The object at a path of names from a root object ("MainMenu/Status"),
    // active or not, or null with the reason in `error`.
    static GameObject* FindByPath(const std::string& path, std::string& error);
    // A person's tap on the button: the keyboard focus ends; when a dialog
    // that does not hold the button is open, nothing is pressed and the
    // trace says what blocked it.
    static void TapButton(Button& button);

    // The runner's default preference reader: the entry under the key in
    // the process-wide store (Prefs::Instance), as the kind it was written.
    static std::optional<ScenarioRunner::PrefValue> ReadStoredPref(const std::string& key);
    // The runner's default screen capture, through rt::Screen.
    static StepResult CaptureScreen(const std::string& fileName);
};

}  // namespace rt

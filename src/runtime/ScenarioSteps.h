#pragma once

#include <string>

namespace rt {

class GameObject;
class ScenarioRunner;

// The generic steps of a scenario, as listed in ScenarioRunner. Each checks
// its words first and fails with its usage when they do not fit; a failed
// step changes nothing.
class ScenarioSteps {
public:
    static void Register(ScenarioRunner& runner);

    // The object at a path of names from a root object ("MainMenu/Status"),
    // active or not, or null with the reason in `error`.
    static GameObject* FindByPath(const std::string& path, std::string& error);
};

}  // namespace rt

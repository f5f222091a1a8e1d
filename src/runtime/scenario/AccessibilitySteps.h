#pragma once

#include "runtime/scenario/ScenarioRunner.h"

namespace rt {

// The scenario steps that read and drive the accessibility tree:
//   expect a11y PATH [role R] [name "N"] [text "T"] [state [!]S]... [absent]
//   a11y ACTION PATH [name "N"] ["TEXT"]
// PATH is the path of the node's object; where several nodes share it (the
// rows of a list), one of them must match everything asked, or, with
// `absent` last, none may. `state !S` asks that the state is not set. An action is press, set-text
// (with the text), scroll-into-view or focus, done as a screen reader would.
class AccessibilitySteps {
public:
    static void Register(ScenarioRunner& runner);
};

}  // namespace rt

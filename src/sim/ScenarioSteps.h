#pragma once

#include <memory>

namespace rt {
class ScenarioRunner;
}

namespace sim {

class Phone;

// The simulated phone's scenario steps:
//   expect host-call CLASS METHOD [ARG...]   some call so far matches (all
//                                            its arguments, when given)
//   expect no-host-call CLASS METHOD         no call so far matches
//   expect toast "TEXT"                      the toast on the screen now
// (The phone's switches and actions are `sim` steps through the device panel.)
class ScenarioSteps {
public:
    static void Add(rt::ScenarioRunner& runner, std::weak_ptr<Phone> phone);
};

}  // namespace sim

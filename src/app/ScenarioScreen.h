#pragma once

#include <memory>
#include <string>

#include "runtime/Component.h"
#include "runtime/FrontEnd.h"

namespace velmora {

// A headless screen for a scenario's `screenshot` steps, made at the first
// one (a scenario without them draws nothing). It lives on a kept object,
// so that it goes with the world, before the world itself.
class ScenarioScreen : public rt::Component {
public:
    // Captures into the data folder under the plain file name.
    static bool Capture(const std::string& fileName, std::string* error);

    void OnDestroy() override { m_frontEnd.reset(); }

private:
    std::unique_ptr<rt::FrontEnd> m_frontEnd;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/frontend/FrontEnd.h"

namespace velmora {

// A headless screen for a scenario, made the first time a picture is asked
// for (a `screenshot` step, or the app capturing its screen): a scenario
// that asks for none draws nothing. It lives on a kept object, so that it
// goes with the world, before the world itself.
class ScenarioScreen : public rt::Component {
public:
    // Captures into the data folder under the plain file name.
    static bool Capture(const std::string& fileName, std::string* error);
    // The picture on the screen now; none when no screen can be made.
    static std::optional<rt::RgbaImage> Picture();

    void OnDestroy() override { m_frontEnd.reset(); }

private:
    static rt::FrontEnd* FrontEnd(std::string* error);

    std::unique_ptr<rt::FrontEnd> m_frontEnd;
};

}  // namespace velmora

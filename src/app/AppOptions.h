#pragma once

#include <optional>
#include <string>

#include "runtime/frontend/RendererChoice.h"

namespace velmora {

// What the command line asked for. Paths are as given; AppPaths resolves
// the defaults.
struct AppOptions {
    enum class Mode { Phone, Desktop };
    enum class Display { Window, Headless };

    Mode mode = Mode::Phone;
    Display display = Display::Window;
    std::optional<double> runForSeconds;  // stop by itself after this long
    std::optional<std::string> scenarioFile;
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<std::string> screenshotFile;  // written when the run ends
    std::optional<std::string> traceFile;       // the trace's JSON lines
    rt::RendererChoice::Preference renderer = rt::RendererChoice::Preference::Auto;
    bool help = false;
};

}  // namespace velmora

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/frontend/RendererChoice.h"

namespace velmora {

// What the command line asked for. Paths are as given; AppPaths resolves
// the defaults.
struct AppOptions {
    enum class Mode { Phone, Desktop };
    enum class Display { Window, Headless };
    // Where the host's Java classes run: C++ stand-ins, or Java on a real VM.
    enum class Java { InProcess, Jvm };

    Mode mode = Mode::Phone;
    Display display = Display::Window;
    Java java = Java::InProcess;
    std::optional<double> runForSeconds;  // stop by itself after this long
    std::optional<std::string> scenarioFile;
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<std::string> screenshotFile;  // written when the run ends
    std::optional<std::string> traceFile;       // the trace's JSON lines
    bool appendTrace = false;                   // add to traceFile, as a relaunch does
    std::optional<std::string> recordFile;      // the session as a scenario
    // Device-panel switches set before the app starts (--sim NAME=VALUE), in
    // order; their names and values are checked when the panel has them.
    using SimSwitches = std::vector<std::pair<std::string, std::string>>;
    SimSwitches simSwitches;
    rt::RendererChoice::Preference renderer = rt::RendererChoice::Preference::Auto;
    bool help = false;
    // The arguments as given, for what a recording says about its run.
    std::vector<std::string> arguments;
    // The same less --record and its file: what the app started again gets,
    // so that it does not write over the recording that ended there.
    std::vector<std::string> relaunchArguments;
};

}  // namespace velmora

#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>

#include "app/AppOptions.h"
#include "sim/Phone.h"

namespace velmora {

// The whole app: resolves its folders and settings, builds the world on the
// simulated phone, registers the scenes and runs the frame loop in the mode
// the options ask for. Returns the process's exit status.
class TraceFile;

class App {
public:
    static int Run(const AppOptions& options, const char* argv0);

private:
    // The given settings file must load; the default one is looked for beside
    // the program and its parents and may be missing.
    static bool LoadSettings(const AppOptions& options, const std::filesystem::path& programDir);
    // Headless in virtual time; the trace goes to the file, or to standard
    // output without one.
    static int RunScenario(const AppOptions& options, const sim::PhoneJava& java,
                           TraceFile* traceFile);
    // In real time, in a window or headless; `started` is when Run began.
    static int RunLive(const AppOptions& options, const sim::PhoneJava& java,
                       std::chrono::steady_clock::time_point started);
};

}  // namespace velmora

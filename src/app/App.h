#pragma once

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/SessionRecording.h"
#include "sim/Phone.h"

namespace velmora {

// The whole app: resolves its folders and settings, builds the world on the
// simulated phone, registers the scenes and runs the frame loop in the mode
// the options ask for. Returns the process's exit status.
class TraceFile;

class App {
public:
    // The command line as a program gets it (the program's name first):
    // parsed, run, and started again when the run asked for it.
    static int Main(const std::vector<std::string>& argv);
    static int Run(const AppOptions& options, const char* argv0);

private:
    // The given settings file must load; the default one is looked for beside
    // the program and its parents and may be missing.
    static bool LoadSettings(const AppOptions& options, const std::filesystem::path& programDir);
    // Starts the recording --record asks for, once the app is set up;
    // false, having said why, when the file cannot be written.
    static bool StartRecording(const AppOptions& options, SessionRecording& recording);
    // Headless in virtual time; the trace goes to the file, or to standard
    // output without one.
    static int RunScenario(const AppOptions& options, const sim::PhoneJava& java,
                           TraceFile* traceFile, SessionRecording& recording);
    // In real time, in a window or headless; `started` is when Run began.
    static int RunLive(const AppOptions& options, const sim::PhoneJava& java,
                       std::chrono::steady_clock::time_point started, SessionRecording& recording);
};

}  // namespace velmora

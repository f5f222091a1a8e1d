#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace velmora {

// The device panel's "restart-app": ends the app and starts it again, as a
// phone's force stop and relaunch do. The run ends as on a quit; main then
// replaces the process with a fresh one of the same program and arguments,
// so the data folder is the same and the app's memory is not. The switches
// belong to the simulated world, which a relaunch does not reset: they are
// handed on as --sim, and the trace goes on in the same file.
class AppRestart {
public:
    static constexpr const char* kAction = "restart-app";

    // Adds the action to the device panel (live runs only).
    static void Register();
    static bool Requested();
    // The panel's switches when the restart was asked for.
    static const AppOptions::SimSwitches& Switches();
    // The arguments (without the program) of the fresh run: the first run's,
    // with its --sim replaced by `switches` and the trace appended to.
    static std::vector<std::string> RelaunchArgs(const std::vector<std::string>& args,
                                                 const AppOptions::SimSwitches& switches);
    // Does not return unless the program cannot be started again; then it
    // says why on standard error and returns the exit status to use.
    // `args` are the first run's without the program.
    static int Relaunch(const char* program, const std::vector<std::string>& args);
};

}  // namespace velmora

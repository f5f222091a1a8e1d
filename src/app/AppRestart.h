#pragma once

#include <string>
#include <vector>

namespace velmora {

// The device panel's "restart-app": ends the app and starts it again, as a
// phone's force stop and relaunch do. The run ends as on a quit; then the
// host platform replaces the process with a fresh one of the same program
// and arguments, so the data folder is the same and nothing else survives.
class AppRestart {
public:
    static constexpr const char* kAction = "restart-app";

    // Adds the action to the device panel (live runs only).
    static void Register();
    static bool Requested();
    // Does not return unless the program cannot be started again; then it
    // says why on standard error and returns the exit status to use.
    static int Relaunch(const std::vector<std::string>& argv);
};

}  // namespace velmora

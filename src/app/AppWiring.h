#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "sim/Phone.h"

namespace sim {
class BackendService;
}  // namespace sim

namespace velmora {

// Puts the app into the running world: the platform, the simulated phone
// with its backend (on the phone only: desktop mode has no host), the
// scenes and the device panel's actions; sets the switches asked for, so
// that start-up already finds them; then loads the start-up scene. What it
// returns must outlive the frames that use it. Raises rt::Error when the
// host's Java VM cannot start.
class AppWiring {
public:
    struct Simulation {
        std::shared_ptr<sim::BackendService> backend;
        std::shared_ptr<sim::Phone> phone;
        // Why a switch could not be set; the start-up scene is then not loaded.
        std::string error;
    };

    // Where the phone's backend is: the simulated one (the default), or
    // the address the settings file given on the command line names.
    enum class Backend { Simulated, FromSettings };

    static Simulation Assemble(AppOptions::Mode mode, Backend backend = Backend::Simulated,
                               const sim::PhoneJava& java = {},
                               const AppOptions::SimSwitches& switches = {});

    // Whether every switch names a control that a run in this mode has, and
    // one of its choices; an empty text when so, else the reason. Starts
    // nothing and leaves the device panel empty.
    static std::string CheckSwitches(AppOptions::Mode mode, Backend backend,
                                     const AppOptions::SimSwitches& switches);

private:
    // Sets the switches in order; the reason of the first that is refused.
    static std::string SetSwitches(bool onPhone, const AppOptions::SimSwitches& switches);
    // The simulated backend listens on a free loopback port: the settings'
    // backend address is pointed at it.
    static std::shared_ptr<sim::BackendService> StartBackend();
};

}  // namespace velmora

#pragma once

#include <memory>

#include "app/AppOptions.h"

namespace sim {
class Phone;
}

namespace velmora {

// Puts the app into the running world: the platform, the simulated phone
// (on the phone only: desktop mode has no host), the scenes, the device
// panel's actions and the sprite loader; then loads the start-up scene.
// The phone must outlive the frames that use it.
class AppWiring {
public:
    static std::shared_ptr<sim::Phone> Assemble(AppOptions::Mode mode);
};

}  // namespace velmora

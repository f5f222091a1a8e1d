#pragma once

#include "app/AppOptions.h"

namespace velmora {

// The whole app: resolves its folders and settings, builds the world on the
// simulated phone, registers the scenes and runs the frame loop in the mode
// the options ask for. Returns the process's exit status.
class App {
public:
    static int Run(const AppOptions& options, const char* argv0);
};

}  // namespace velmora

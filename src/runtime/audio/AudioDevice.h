#pragma once

#include "runtime/audio/AudioBackend.h"

namespace rt {

// The process's audio backend. Start picks SDL_mixer when a device opens and
// the silent backend otherwise (tests, CI, a machine without sound), and
// logs which. Until Start runs, the silent backend is used. Main thread only.
class AudioDevice {
public:
    enum class Choice { Auto, Silent };

    static AudioBackend& Start(Choice choice = Choice::Auto);
    static AudioBackend& Backend();
    static bool IsSilent() { return Backend().IsSilent(); }
    // Closes the device; the silent backend takes over.
    static void Shutdown();
};

}  // namespace rt

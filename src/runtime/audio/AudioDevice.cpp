/*
 * Holds the one backend that sounds go through and swaps it on Start and Shutdown. A swap destroys
 * the previous backend, so references returned earlier must not be kept across it.
 */
#include "runtime/audio/AudioDevice.h"

#include <memory>
#include <string>

#include "runtime/audio/SdlAudioBackend.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/core/Debug.h"

namespace rt {

namespace {
std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

AudioBackend& AudioDevice::Start(Choice choice) {
    // The old backend goes first, so its device is closed before another is opened.
    Current().reset();
    if (choice == Choice::Auto) {
        std::string error;
        if (auto sdl = SdlAudioBackend::Open(&error)) {
            Current() = std::move(sdl);
            Debug::Log("Audio: playing through SDL_mixer");
            return *Current();
        }
        Debug::LogWarning("Audio: no audio device could be opened (" + error +
                          "); sounds are silent");
    }
    Current() = std::make_unique<SilentAudioBackend>();
    return *Current();
}

AudioBackend& AudioDevice::Backend() {
    // Covers use before Start, so callers get a backend without a null check.
    if (!Current())
        Current() = std::make_unique<SilentAudioBackend>();
    return *Current();
}

void AudioDevice::Shutdown() {
    Current() = std::make_unique<SilentAudioBackend>();
}

}  // namespace rt

#pragma once

#include <map>
#include <optional>

#include "runtime/audio/AudioBackend.h"

namespace rt {

// Plays nothing but keeps the state a device would: a voice plays for its
// clip's length in running time (the virtual clock in tests), or until
// stopped when it loops.
class SilentAudioBackend : public AudioBackend {
public:
    const char* Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    Voice Play(AudioClip& clip, float volume, float pan, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPan(Voice voice, float pan) override;

    // The volume a playing voice would sound at.
    std::optional<float> VolumeOf(Voice voice) const;

private:
    struct Playing {
        double end;
        bool loop;
        float volume;
        float pan;
    };
    static double Now();
    const Playing* Find(Voice voice) const;

    std::map<Voice, Playing> m_voices;
};

}  // namespace rt

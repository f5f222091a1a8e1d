/*
 * Imitates playback by bookkeeping alone: Play stores when a voice would end, and queries compare
 * that with the world's running time. Ended voices stay in the map until the next Play clears
 * them, so Find filters them out in the meantime.
 */
#include "runtime/audio/SilentAudioBackend.h"

#include "runtime/core/AudioClip.h"
#include "runtime/core/World.h"

namespace rt {

double SilentAudioBackend::Now() {
    // Without a world time stands at 0, so a clip of positive length keeps reading as playing.
    return World::Exists() ? World::Current().RunningTime() : 0.0;
}

AudioBackend::Voice SilentAudioBackend::Play(AudioClip& clip, float volume, float pan, bool loop) {
    if (!clip.Loaded())
        return 0;
    double now = Now();
    std::erase_if(m_voices, [now](const auto& entry) {
        // A looping voice is never dropped here; only Stop removes it.
        return !entry.second.loop && now >= entry.second.end;
    });
    Voice voice = NextVoice();
    m_voices[voice] = Playing{now + clip.Length(), loop, volume, pan};
    return voice;
}

void SilentAudioBackend::Stop(Voice voice) {
    m_voices.erase(voice);
}

const SilentAudioBackend::Playing* SilentAudioBackend::Find(Voice voice) const {
    auto found = m_voices.find(voice);
    if (found == m_voices.end())
        return nullptr;
    const Playing& playing = found->second;
    // The end is exclusive: a 2 second clip started at 10 plays until just before 12.
    return playing.loop || Now() < playing.end ? &playing : nullptr;
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
    return Find(voice) != nullptr;
}

void SilentAudioBackend::SetVolume(Voice voice, float volume) {
    if (auto found = m_voices.find(voice); found != m_voices.end())
        found->second.volume = volume;
}

void SilentAudioBackend::SetPan(Voice voice, float pan) {
    if (auto found = m_voices.find(voice); found != m_voices.end())
        found->second.pan = pan;
}

std::optional<float> SilentAudioBackend::VolumeOf(Voice voice) const {
    const Playing* playing = Find(voice);
    return playing ? std::optional<float>(playing->volume) : std::nullopt;
}

}  // namespace rt

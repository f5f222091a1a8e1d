#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "runtime/audio/AudioBackend.h"
#include "runtime/core/AudioClip.h"
#include "runtime/core/Component.h"

namespace rt {

// Plays audio clips on its game object through the current audio backend:
// one clip at a time with Play (restarting it), any number of overlapping
// one-shots with PlayOneShot. Sounds stop when the source is disabled, its
// object deactivated or it is destroyed. Volume (0 to 1) and stereo pan
// (-1 left to 1 right) are clamped; mute keeps sounds going, unheard.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // Does not start or stop anything by itself.
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float PanStereo() const { return m_pan; }
    void SetPanStereo(float pan);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    // Takes effect at the next Play.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Whether the clip starts when the source is enabled. On by default.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // Plays the clip from its start; without a clip nothing plays.
    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Whether the clip or any one-shot is still sounding.
    bool IsPlaying() const;

    // Plays the clip once at a position through a temporary object
    // ("One shot audio") that goes when the clip has played.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const glm::vec3& position,
                                float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
        // Held while it sounds: freeing a clip's decoded form stops it.
        std::shared_ptr<AudioClip> clip;
    };
    bool CanPlay(const char* what) const;
    float Heard(float scale) const { return m_mute ? 0.0f : m_volume * scale; }
    void ApplyVolume();
    Task DestroyAfter(float seconds);

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pan = 0.0f;
    bool m_mute = false;
    bool m_loop = false;
    bool m_playOnAwake = true;
    AudioBackend::Voice m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace rt

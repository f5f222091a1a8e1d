#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/SingletonMono.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/AudioClip.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"

namespace velmora {

// Plays the app's sound effects and background music from clips under
// "Audio/", loaded through the asset cache. Two switches, persisted as
// "SOUND" and "MUSIC" (read once at creation, written on every change), gate
// the effects and the music: a gated operation does nothing while its switch
// is off. One source plays the music (looping, volume 0.75), one a looping
// effect, and a pool that grows and never shrinks plays one-shot effects. A
// clip that cannot be loaded is logged as an error ("路径存在错误") and
// plays nothing new. Made by SingletonMono on first use; main thread only.
class SoundManager : public SingletonMono<SoundManager> {
public:
    bool Sound() const { return sound; }
    // Off also stops the looping effect.
    void SetSound(bool value);
    bool Music() const { return music; }
    // Off also clears and stops the music.
    void SetMusic(bool value);
    // Not persisted.
    float BGMVolume() const;
    void SetBGMVolume(float value);

    // Once, on a free pool source.
    void PlayAudio(const std::string& name);
    // Once, on a temporary source panned by where pos lies seen from the
    // origin looking along z (left -1 to right 1); the source goes when the
    // clip ends.
    void PlayAudio(const std::string& name, const glm::vec3& pos);
    // Looping on the effect source, replacing a loop already playing.
    void PlayLoopAuido(const std::string& name);
    void StopLoopAudio();
    // Stops every pool source (not the loop, not the music).
    void StopAllAudio();
    // Gives the clip to the music source and starts it, unless the source
    // already has a clip of that name; a clip not found keeps the old one.
    void PlayBGM(const std::string& name);
    // Resumes or stops the current music by the music switch.
    void PlayBGM();
    void StopBGM();
    bool isBGMPlaying() const;

    // The one-shot pool, in the order its sources were made.
    size_t PoolSize() const { return soundAudioSourcePool.size(); }

    void Awake() override;

private:
    std::shared_ptr<rt::AudioClip> LoadClip(const std::string& name) const;
    void PlayAudiByPool(std::shared_ptr<rt::AudioClip> ac);
    rt::AudioSource& GetAudioSource();
    rt::Task DestroyAfter(rt::Ref<rt::GameObject> object, float seconds);

    std::vector<rt::Ref<rt::AudioSource>> soundAudioSourcePool;
    bool music = true;
    bool sound = true;
    rt::Ref<rt::AudioSource> musicAudioCSource;
    rt::Ref<rt::AudioSource> effectAudioSource;
    std::string ResDir = "Audio/";
};

}  // namespace velmora

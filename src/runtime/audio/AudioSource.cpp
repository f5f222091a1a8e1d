/*
 * Turns a source's settings into calls on the current audio backend. The main clip has a single
 * voice, while one-shots sit in a list with their own scale and a share of their clip. Setters
 * push changes to both kinds at once, and Stop, which the disable and destroy hooks share,
 * silences both. Voice 0 means none: backend ids start at 1, so calls made with 0 find nothing and
 * need no guard here.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"

namespace rt {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through, as its comparisons are false, so it is refused before it can
    // reach the backend.
    if (std::isnan(volume)) {
        Debug::LogWarning("AudioSource on \"" + GameObject().Name() +
                          "\": the volume must be a number");
        return;
    }
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetPanStereo(float pan) {
    if (std::isnan(pan)) {
        Debug::LogWarning("AudioSource on \"" + GameObject().Name() +
                          "\": the pan must be a number");
        return;
    }
    m_pan = std::clamp(pan, -1.0f, 1.0f);
    AudioBackend& backend = AudioDevice::Backend();
    backend.SetPan(m_voice, m_pan);
    for (const OneShot& shot : m_oneShots)
        backend.SetPan(shot.voice, m_pan);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioBackend& backend = AudioDevice::Backend();
    // Muting sends volume 0 and leaves m_volume alone, so unmuting restores the level of sounds
    // still running.
    backend.SetVolume(m_voice, Heard(1.0f));
    for (const OneShot& shot : m_oneShots)
        backend.SetVolume(shot.voice, Heard(shot.scale));
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled())
        return true;
    Debug::LogWarning(std::string("AudioSource on \"") + GameObject().Name() + "\": " + what +
                      " while the source is disabled or its object inactive does nothing");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play"))
        return;
    AudioBackend& backend = AudioDevice::Backend();
    // Stopping first makes Play a restart. The voice is cleared too, so a missing or unloaded clip
    // leaves the source with none.
    backend.Stop(m_voice);
    m_voice = 0;
    if (m_clip && m_clip->Loaded())
        m_voice = backend.Play(*m_clip, Heard(1.0f), m_pan, m_loop);
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioDevice::Backend();
    backend.Stop(m_voice);
    m_voice = 0;
    for (const OneShot& shot : m_oneShots)
        backend.Stop(shot.voice);
    m_oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !clip->Loaded()) {
        Debug::LogWarning("AudioSource on \"" + GameObject().Name() +
                          "\": PlayOneShot needs a loaded clip");
        return;
    }
    if (!CanPlay("PlayOneShot"))
        return;
    AudioBackend& backend = AudioDevice::Backend();
    // Finished one-shots are dropped only here and in Stop, which also releases their hold on the
    // clips.
    std::erase_if(m_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    // NaN counts as 1 and negatives as 0, but a scale above 1 is kept: at volume 0.5, a scale of
    // 1.5 is heard at 0.75.
    float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
    // A voice of 0 means the backend could not play the clip, so nothing is stored.
    if (AudioBackend::Voice voice = backend.Play(*clip, Heard(scale), m_pan, false))
        m_oneShots.push_back({voice, scale, std::move(clip)});
}

bool AudioSource::IsPlaying() const {
    const AudioBackend& backend = AudioDevice::Backend();
    // m_voice keeps its id after the clip runs out, so the backend has to be asked whether it
    // still sounds.
    if (backend.IsPlaying(m_voice))
        return true;
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const glm::vec3& position,
                                  float volume) {
    if (!clip || !clip->Loaded()) {
        Debug::LogWarning("AudioSource: PlayClipAtPoint needs a loaded clip");
        return;
    }
    rt::GameObject& object = rt::GameObject::Create("One shot audio");
    object.GetTransform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    // The new source has no clip yet, so enabling it plays nothing; turning this off keeps a later
    // enable from replaying the clip.
    source.SetPlayOnAwake(false);
    source.SetVolume(volume);
    source.SetClip(clip);
    source.Play();
    // The coroutine runs on the temporary source itself and destroys its object after the clip's
    // length in seconds.
    source.StartCoroutine(source.DestroyAfter(clip->Length()));
}

Task AudioSource::DestroyAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    Destroy(GameObject());
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Stopping again is harmless, because the first Stop cleared the voice and the list.
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace rt

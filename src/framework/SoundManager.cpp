/*
 * Routes each request through the matching switch, then LoadClip, then one of three kinds of
 * source: the fixed music source, the fixed loop source, or a one-shot source that is pooled or,
 * for positioned sounds, temporary. Awake must have run before the rest, since it creates the two
 * fixed sources that the music and loop methods use unchecked. The switches live both in members,
 * which the gates read, and in the preferences, which carry them to the next start.
 */
#include "framework/SoundManager.h"

#include <cmath>

#include "framework/ResManager.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/Prefs.h"

namespace velmora {

namespace {

constexpr const char* kSoundKey = "SOUND";
constexpr const char* kMusicKey = "MUSIC";
constexpr const char* kPathError = "路径存在错误";

// The switches keep the typed store's boolean encoding ("true" / "false"
// text, only "true" reads as true). The typed store sits in a layer above
// this one, so the two keys are read and written here in that same form.
bool ReadSwitch(const char* key) {
    // A key never written reads as "true", so sound and music are both on at the first start.
    return rt::Prefs::Instance().GetString(key, "true") == "true";
}
void WriteSwitch(const char* key, bool value) {
    rt::Prefs::Instance().SetString(key, value ? "true" : "false");
}

// The sine of the direction's angle off forward in the horizontal plane.
float PanOf(const glm::vec3& pos) {
    const float horizontal = std::sqrt(pos.x * pos.x + pos.z * pos.z);
    // For example, x 3 and z 4 give 3 / 5 = 0.6, to the right. A position straight above or below
    // the origin, or on it, has no horizontal length and is centred instead of dividing by zero.
    return horizontal > 0.0f ? pos.x / horizontal : 0.0f;
}

}  // namespace

void SoundManager::Awake() {
    sound = ReadSwitch(kSoundKey);
    music = ReadSwitch(kMusicKey);
    soundAudioSourcePool.clear();
    musicAudioCSource = GameObject().AddComponent<rt::AudioSource>();
    effectAudioSource = GameObject().AddComponent<rt::AudioSource>();
    musicAudioCSource->SetLoop(true);
    musicAudioCSource->SetPlayOnAwake(false);
    musicAudioCSource->SetVolume(0.75f);
    effectAudioSource->SetLoop(false);
    effectAudioSource->SetPlayOnAwake(false);
    effectAudioSource->SetVolume(1.0f);
}

void SoundManager::SetSound(bool value) {
    sound = value;
    WriteSwitch(kSoundKey, value);
    if (!value)
        StopLoopAudio();
}

void SoundManager::SetMusic(bool value) {
    music = value;
    WriteSwitch(kMusicKey, value);
    if (!value)
        StopBGM();
}

float SoundManager::BGMVolume() const {
    return musicAudioCSource->Volume();
}
void SoundManager::SetBGMVolume(float value) {
    musicAudioCSource->SetVolume(value);
}

std::shared_ptr<rt::AudioClip> SoundManager::LoadClip(const std::string& name) const {
    auto asset = ResManager::Instance().LoadAsset(ResDir + name, rt::AssetKind::AudioClip);
    // The cache may hold an asset of another kind under this path; the cast then gives null, so
    // callers have one test for a missing, wrong or unloaded clip.
    auto clip = std::dynamic_pointer_cast<rt::AudioClip>(asset);
    return clip && clip->Loaded() ? clip : nullptr;
}

void SoundManager::PlayAudio(const std::string& name) {
    if (!sound)
        return;
    if (auto clip = LoadClip(name)) {
        PlayAudiByPool(std::move(clip));
        return;
    }
    rt::Debug::LogError(ResDir + name + kPathError);
}

void SoundManager::PlayAudio(const std::string& name, const glm::vec3& pos) {
    if (!sound)
        return;
    auto clip = LoadClip(name);
    if (!clip) {
        rt::Debug::LogError(kPathError);
        return;
    }
    rt::GameObject& object = rt::GameObject::Create("One shot audio");
    object.GetTransform().SetPosition(pos);
    auto& source = object.AddComponent<rt::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetPanStereo(PanOf(pos));
    source.SetClip(clip);
    source.Play();
    // The coroutine receives a Ref and not a plain reference, because the object may be destroyed
    // by something else before the clip's length has passed.
    StartCoroutine(DestroyAfter(object, clip->Length()));
}

rt::Task SoundManager::DestroyAfter(rt::Ref<rt::GameObject> object, float seconds) {
    co_await rt::WaitForSeconds(seconds);
    if (object)
        rt::Destroy(*object);
}

void SoundManager::PlayLoopAuido(const std::string& name) {
    if (!sound)
        return;
    auto clip = LoadClip(name);
    if (!clip) {
        rt::Debug::LogError(kPathError);
        return;
    }
    effectAudioSource->SetLoop(true);
    effectAudioSource->SetClip(std::move(clip));
    effectAudioSource->Play();
}

void SoundManager::StopLoopAudio() {
    effectAudioSource->SetLoop(false);
    effectAudioSource->Stop();
}

void SoundManager::StopAllAudio() {
    if (!sound)
        return;
    for (const auto& source : soundAudioSourcePool)
        if (source)
            source->Stop();
}

void SoundManager::PlayBGM(const std::string& name) {
    if (!music)
        return;
    auto clip = LoadClip(name);
    const auto& current = musicAudioCSource->Clip();
    // Asking for the current music again leaves it running instead of restarting it. The name is
    // compared without the "Audio/" prefix.
    if (current && current->Name() == name)
        return;
    if (clip)
        musicAudioCSource->SetClip(std::move(clip));
    else
        rt::Debug::LogError(kPathError);
    musicAudioCSource->Play();
}

void SoundManager::PlayBGM() {
    if (!musicAudioCSource->Clip())
        return;
    if (music)
        musicAudioCSource->Play();
    else
        musicAudioCSource->Stop();
}

void SoundManager::StopBGM() {
    // Clearing the clip lets a later PlayBGM(name) start the same music again, which the name
    // check would otherwise skip. It also means that switching music back on needs a
    // PlayBGM(name), as PlayBGM() does nothing without a clip.
    musicAudioCSource->SetClip(nullptr);
    musicAudioCSource->Stop();
}

bool SoundManager::isBGMPlaying() const {
    return musicAudioCSource->IsPlaying();
}

void SoundManager::PlayAudiByPool(std::shared_ptr<rt::AudioClip> ac) {
    rt::AudioSource& source = GetAudioSource();
    source.SetClip(std::move(ac));
    source.Play();
}

rt::AudioSource& SoundManager::GetAudioSource() {
    // The first idle source is reused, so the pool grows to the largest number of effects that
    // overlapped: three at once make three sources, and a fourth after one has ended takes that
    // one. Entries whose source was destroyed are skipped.
    for (const auto& source : soundAudioSourcePool)
        if (source && !source->IsPlaying())
            return *source;
    rt::GameObject& holder = rt::GameObject::Create("Sound_", &GameObject());
    auto& source = holder.AddComponent<rt::AudioSource>();
    soundAudioSourcePool.emplace_back(source);
    return source;
}

}  // namespace velmora

/*
 * Plays clips on SDL_mixer channels and maps voice ids to them. Play decodes the clip if needed,
 * finds a channel and records the pairing both ways: m_channelVoice names the latest voice on each
 * channel, m_voiceChannel the channel a voice was given. Channels are reused, so the other calls
 * go through ChannelOf, which accepts a voice only while both records agree. A stale id therefore
 * cannot touch a newer sound.
 */
#include "runtime/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "runtime/core/AudioClip.h"
#include "runtime/core/Debug.h"

namespace rt {

namespace {
constexpr int kFirstChannels = 16;

uint64_t NextBackendId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Maps 0 to 1 onto the mixer's 0 to MIX_MAX_VOLUME (128), so 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() : m_id(NextBackendId()) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error)
            *error = Mix_GetError();
        // Balances the SDL_InitSubSystem above, since no backend exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // One slot for each channel the mixer really allocated; 0 marks a channel not used yet.
    backend->m_channelVoice.assign(Mix_AllocateChannels(kFirstChannels), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Decode(AudioClip& clip) {
    // Decoded data is looked up by backend id, because a chunk is converted to the format of the
    // device open when it was loaded.
    if (const auto& decoded = clip.Decoded(m_id))
        return static_cast<Mix_Chunk*>(decoded.get());
    const auto& bytes = clip.Bytes();
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Debug::LogWarning("Audio: the clip " + clip.Path() +
                          " cannot be decoded: " + Mix_GetError());
        return nullptr;
    }
    // Freeing a chunk also halts the channels that play it.
    clip.SetDecoded(m_id, std::shared_ptr<void>(
                              chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }));
    return chunk;
}

AudioBackend::Voice SdlAudioBackend::Play(AudioClip& clip, float volume, float pan, bool loop) {
    if (!clip.Loaded())
        return 0;
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make more and try again.
        int count = Mix_AllocateChannels(static_cast<int>(m_channelVoice.size()) * 2);
        m_channelVoice.resize(static_cast<size_t>(count), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    // Also keeps the channel number within the slots indexed below.
    if (channel < 0 || channel >= static_cast<int>(m_channelVoice.size()))
        return 0;
    // Forgets voices whose channel has since gone to another, which keeps the map from growing
    // with every sound.
    std::erase_if(m_voiceChannel, [this](const auto& entry) {
        return m_channelVoice[static_cast<size_t>(entry.second)] != entry.first;
    });
    Voice voice = NextVoice();
    m_channelVoice[static_cast<size_t>(channel)] = voice;
    m_voiceChannel[voice] = channel;
    // A channel keeps the volume of its previous sound, so it is set on each play. SetPan must
    // follow the two records above, as it looks the channel up through them.
    Mix_Volume(channel, MixerVolume(volume));
    SetPan(voice, pan);
    return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    auto found = m_voiceChannel.find(voice);
    if (found == m_voiceChannel.end())
        return -1;
    return m_channelVoice[static_cast<size_t>(found->second)] == voice ? found->second : -1;
}

void SdlAudioBackend::Stop(Voice voice) {
    if (int channel = ChannelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::SetPan(Voice voice, float pan) {
    int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Full on both sides at the centre (which also drops the pan effect).
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    // A pan of 0.5 gives left 128 and right 255; a pan of -1 gives 255 and 0.
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

}  // namespace rt

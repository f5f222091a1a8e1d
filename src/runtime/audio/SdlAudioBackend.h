#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/AudioBackend.h"

struct Mix_Chunk;

namespace rt {

// Sounds through SDL_mixer on the default audio device. Each voice takes a
// mixer channel; more channels are made when all are busy. Clips are
// decoded on their first play.
class SdlAudioBackend : public AudioBackend {
public:
    // Null, with the reason in `error`, when no device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
    ~SdlAudioBackend() override;

    const char* Name() const override { return "SDL_mixer"; }
    bool IsSilent() const override { return false; }
    Voice Play(AudioClip& clip, float volume, float pan, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void SetPan(Voice voice, float pan) override;

private:
    SdlAudioBackend();
    Mix_Chunk* Decode(AudioClip& clip);
    // The voice's channel while the voice owns it, else -1.
    int ChannelOf(Voice voice) const;

    uint64_t m_id;
    std::vector<Voice> m_channelVoice;
    std::map<Voice, int> m_voiceChannel;
};

}  // namespace rt

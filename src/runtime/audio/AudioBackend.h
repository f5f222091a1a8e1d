#pragma once

#include <atomic>
#include <cstdint>

namespace rt {

class AudioClip;

// What plays sounds: SDL_mixer on a device, or the silent stand-in. A voice
// is one playing of one clip; ids are unique for the run, so a voice of a
// backend that was replaced simply reads as not playing.
class AudioBackend {
public:
    using Voice = uint64_t;

    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    virtual ~AudioBackend() = default;

    virtual const char* Name() const = 0;
    virtual bool IsSilent() const = 0;
    // Starts the clip at a volume from 0 to 1 and a pan from -1 (left) to 1
    // (right); gives 0 when it cannot be played.
    virtual Voice Play(AudioClip& clip, float volume, float pan, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPan(Voice voice, float pan) = 0;

protected:
    static Voice NextVoice() {
        static std::atomic<Voice> next{1};
        return next++;
    }
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// What the header of a WAV or Ogg Vorbis file says: enough to check the file
// and to know how long it plays, without decoding it.
struct AudioFileInfo {
    enum class Format { Wav, OggVorbis };

    Format format = Format::Wav;
    int channels = 0;
    int sampleRate = 0;
    double lengthSeconds = 0.0;

    // None, with the reason in `error`, when the bytes are neither.
    static std::optional<AudioFileInfo> Read(const std::vector<uint8_t>& bytes,
                                             std::string* error = nullptr);
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<uint8_t>& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// A 16-bit PCM WAV file of silence. `declaredExtra` makes the data chunk
// claim more bytes than it has, as some writers leave it.
inline std::vector<uint8_t> MakeWav(double seconds, int rate = 22050, int channels = 1,
                                    uint32_t declaredExtra = 0) {
    uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * channels * 2;
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    PutTag(out, "LIST");  // a chunk to skip
    PutLe(out, 3, 4);
    PutTag(out, "abc");
    out.push_back(0);  // padding to an even size
    PutTag(out, "data");
    PutLe(out, dataBytes + declaredExtra, 4);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

// The pages of an Ogg Vorbis stream that its header reader looks at: the
// identification header and a last page with the sample count.
inline std::vector<uint8_t> MakeOggVorbisHeaders(int rate, int channels, uint64_t samples) {
    auto page = [](std::vector<uint8_t>& out, uint64_t granule,
                   const std::vector<uint8_t>& packet) {
        PutTag(out, "OggS");
        out.push_back(0);
        out.push_back(0);
        PutLe(out, granule, 8);
        PutLe(out, 1, 4);
        PutLe(out, 0, 4);
        PutLe(out, 0, 4);
        out.push_back(1);
        out.push_back(static_cast<uint8_t>(packet.size()));
        out.insert(out.end(), packet.begin(), packet.end());
    };
    std::vector<uint8_t> id;
    id.push_back(1);
    PutTag(id, "vorbis");
    PutLe(id, 0, 4);
    id.push_back(static_cast<uint8_t>(channels));
    PutLe(id, rate, 4);
    id.resize(30, 0);
    std::vector<uint8_t> out;
    page(out, 0, id);
    page(out, ~uint64_t{0}, std::vector<uint8_t>(40, 7));
    page(out, samples, std::vector<uint8_t>(40, 9));
    return out;
}

}  // namespace testing_support

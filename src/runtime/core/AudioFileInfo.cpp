/*
 * Reads the format and length of a sound straight from its bytes, decoding no audio. Read chooses
 * a parser by the leading tags: ReadWav walks the chunks from the front until it meets the
 * samples, while ReadOgg takes the format from the first page and the length from the end.
 * Failures go through Fail, which gives the caller an empty result and, if asked, the reason.
 */
#include "runtime/core/AudioFileInfo.h"

#include <cstring>

namespace rt {

namespace {

// Starts from the last byte, the most significant one: the hex bytes 44 AC 00 00 give 0xAC44, or
// 44100. At most four bytes fit the result.
uint32_t Le(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

uint64_t Le64(const uint8_t* p) {
    return Le(p, 4) | (static_cast<uint64_t>(Le(p + 4, 4)) << 32);
}

bool Is(const std::vector<uint8_t>& bytes, size_t at, const char* tag) {
    size_t length = std::strlen(tag);
    // The bound is checked first, so a tag running past the end is a mismatch and not a read
    // outside the buffer.
    return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

std::optional<AudioFileInfo> Fail(std::string* error, const char* why) {
    if (error)
        *error = why;
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadWav(const std::vector<uint8_t>& bytes, std::string* error) {
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::Wav;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    // Chunks begin after the 12 bytes of RIFF tag, size and WAVE tag; each has a 4-byte tag and a
    // 4-byte size before its body.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Le(&bytes[at + 4], 4);
        size_t body = at + 8;
        if (Is(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size())
                return Fail(error, "a WAV format chunk is cut short");
            info.channels = static_cast<int>(Le(&bytes[body + 2], 2));
            info.sampleRate = static_cast<int>(Le(&bytes[body + 4], 4));
            byteRate = Le(&bytes[body + 8], 4);
            haveFormat = true;
        } else if (Is(bytes, at, "data")) {
            if (!haveFormat)
                return Fail(error, "WAV data comes before its format");
            if (info.channels <= 0 || info.sampleRate <= 0 || byteRate == 0)
                return Fail(error, "the WAV format has no channels, rate or byte rate");
            // A writer that could not seek back may leave the size too large.
            size_t available = std::min<size_t>(size, bytes.size() - body);
            info.lengthSeconds = static_cast<double>(available) / byteRate;
            return info;
        }
        // An odd-sized body is followed by a padding byte that its size leaves out: size 5
        // advances by 8 + 6 bytes.
        at = body + size + (size & 1);
    }
    return Fail(error, "a WAV file without a data chunk");
}

std::optional<AudioFileInfo> ReadOgg(const std::vector<uint8_t>& bytes, std::string* error) {
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::OggVorbis;
    // Makes byte 26 readable and keeps the subtraction of 27 below from wrapping around.
    if (bytes.size() < 28)
        return Fail(error, "an Ogg page is cut short");
    // The page header is 27 bytes and a segment table, whose length is byte 26; with one segment
    // the packet starts at 28.
    size_t packet = 27 + bytes[26];
    if (!Is(bytes, packet, "\x01vorbis") || packet + 16 > bytes.size())
        return Fail(error, "an Ogg file that is not Vorbis");
    info.channels = bytes[packet + 11];
    info.sampleRate = static_cast<int>(Le(&bytes[packet + 12], 4));
    if (info.channels <= 0 || info.sampleRate <= 0)
        return Fail(error, "the Vorbis header has no channels or rate");
    // The last page's granule position counts the samples of the stream.
    for (size_t at = bytes.size() - 27; at > 0; --at) {
        // A page on which no packet ends has no position (all ones).
        if (Is(bytes, at, "OggS") && Le64(&bytes[at + 6]) != ~uint64_t{0}) {
            // A position of 96000 at 48000 Hz gives 2 seconds.
            info.lengthSeconds = static_cast<double>(Le64(&bytes[at + 6])) / info.sampleRate;
            return info;
        }
    }
    return Fail(error, "an Ogg file with only one page");
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::vector<uint8_t>& bytes,
                                                 std::string* error) {
    if (Is(bytes, 0, "RIFF") && Is(bytes, 8, "WAVE"))
        return ReadWav(bytes, error);
    if (Is(bytes, 0, "OggS"))
        return ReadOgg(bytes, error);
    return Fail(error, "neither a WAV nor an Ogg file");
}

}  // namespace rt

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Asset.h"
#include "runtime/core/AudioFileInfo.h"

namespace rt {

// A sound loaded from a WAV or Ogg Vorbis file: its encoded bytes and what
// its header says. The audio backend decodes it on first play and keeps the
// decoded form with the clip until the clip is unloaded.
class AudioClip : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::AudioClip;

    AudioClip(std::string path, std::vector<uint8_t> bytes, AudioFileInfo info)
        : Asset(kKind, std::move(path)), m_bytes(std::move(bytes)), m_info(info) {}

    float Length() const { return static_cast<float>(m_info.lengthSeconds); }
    int Frequency() const { return m_info.sampleRate; }
    int Channels() const { return m_info.channels; }
    // Empty once unloaded.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

    // The backend's decoded form, tagged with the backend that made it.
    const std::shared_ptr<void>& Decoded(uint64_t backendId) const {
        static const std::shared_ptr<void> none;
        return m_decodedBy == backendId ? m_decoded : none;
    }
    void SetDecoded(uint64_t backendId, std::shared_ptr<void> decoded) {
        m_decodedBy = backendId;
        m_decoded = std::move(decoded);
    }

private:
    void Release() override {
        m_bytes = {};
        m_decoded.reset();
    }

    std::vector<uint8_t> m_bytes;
    AudioFileInfo m_info;
    uint64_t m_decodedBy = 0;
    std::shared_ptr<void> m_decoded;
};

}  // namespace rt

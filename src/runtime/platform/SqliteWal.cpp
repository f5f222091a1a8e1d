#include "runtime/platform/SqliteWal.h"

#include <array>
#include <fstream>
#include <vector>

namespace rt {

namespace {

constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;
constexpr uint32_t kVersion = 3007000;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

uint32_t LittleEndian(const unsigned char* bytes) {
    return uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 |
           uint32_t{bytes[0]};
}

struct Checksum {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    bool bigEndian = false;

    // The size is a multiple of 8.
    void Add(const unsigned char* bytes, size_t size) {
        for (size_t i = 0; i < size; i += 8) {
            uint32_t x0 = bigEndian ? BigEndian(bytes + i) : LittleEndian(bytes + i);
            uint32_t x1 = bigEndian ? BigEndian(bytes + i + 4) : LittleEndian(bytes + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return BigEndian(stored) == s0 && BigEndian(stored + 4) == s1;
    }
};

bool ValidPageSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

SqliteWal::Scan SqliteWal::Read(const std::string& path) {
    Scan scan;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, kHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
        return scan;

    const uint32_t magic = BigEndian(&header[0]);
    uint32_t pageSize = BigEndian(&header[8]);
    Checksum sum;
    sum.bigEndian = magic == kMagicBigEndian;
    sum.Add(header.data(), 24);
    bool headerValid = (magic == kMagicLittleEndian || magic == kMagicBigEndian) &&
                       BigEndian(&header[4]) == kVersion && ValidPageSize(pageSize) &&
                       sum.Matches(&header[24]);

    std::array<uint32_t, 2> salt{BigEndian(&header[16]), BigEndian(&header[20])};
    if (!headerValid) {
        // The generation is then told by the frames: the last whole frame's salt.
        if (!ValidPageSize(pageSize))
            pageSize = 4096;
        in.seekg(0, std::ios::end);
        const auto size = static_cast<uint64_t>(in.tellg());
        const uint64_t frameSize = kFrameHeaderSize + pageSize;
        if (size < kHeaderSize + frameSize)
            return scan;
        const uint64_t last =
            kHeaderSize + (size - kHeaderSize) / frameSize * frameSize - frameSize;
        std::array<unsigned char, kFrameHeaderSize> frame{};
        in.seekg(static_cast<std::streamoff>(last));
        if (!in.read(reinterpret_cast<char*>(frame.data()), frame.size()))
            return scan;
        salt = {BigEndian(&frame[8]), BigEndian(&frame[12])};
        in.clear();
        in.seekg(kHeaderSize);
    }

    std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
    bool broken = !headerValid;
    uint64_t offset = kHeaderSize;
    while (in.read(reinterpret_cast<char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()))) {
        const bool commit = BigEndian(&frame[4]) != 0;
        const bool sameGeneration =
            BigEndian(&frame[8]) == salt[0] && BigEndian(&frame[12]) == salt[1];
        if (!broken) {
            sum.Add(frame.data(), 8);
            sum.Add(frame.data() + kFrameHeaderSize, pageSize);
            if (sameGeneration && BigEndian(&frame[0]) != 0 && sum.Matches(&frame[16])) {
                if (commit)
                    ++scan.replayed;
            } else {
                broken = true;
                scan.badAt = offset;
            }
        }
        if (broken && sameGeneration && commit)
            ++scan.unreadable;
        offset += frame.size();
    }
    return scan;
}

}  // namespace rt

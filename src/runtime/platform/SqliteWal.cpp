#include "runtime/platform/SqliteWal.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace rt {

namespace {

constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;
constexpr uint32_t kVersion = 3007000;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
// The database header's page size and its read and write format versions.
constexpr size_t kDatabasePageSizeAt = 16;
constexpr size_t kDatabaseVersionsAt = 18;
constexpr size_t kDatabaseHeaderSize = 100;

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

// A frame SQLite replays: the page it holds and, on a commit, the
// database's size in pages after it.
struct Frame {
    uint32_t page = 0;
    uint32_t commitSize = 0;
    size_t at = 0;
};

struct Walk {
    SqliteWal::Scan scan;
    uint32_t pageSize = 0;
    // The frames up to the last replayed commit.
    std::vector<Frame> replayed;
};

Walk WalkLog(std::string_view log, uint64_t databaseSize) {
    Walk walk;
    if (log.size() < kHeaderSize)
        return walk;
    const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
    const uint32_t magic = BigEndian(bytes);
    uint32_t pageSize = BigEndian(bytes + 8);
    Checksum sum;
    sum.bigEndian = magic == kMagicBigEndian;
    sum.Add(bytes, 24);
    const bool headerValid = (magic == kMagicLittleEndian || magic == kMagicBigEndian) &&
                             BigEndian(bytes + 4) == kVersion && ValidPageSize(pageSize) &&
                             sum.Matches(bytes + 24);
    if (!ValidPageSize(pageSize))
        pageSize = 4096;
    const size_t frameSize = kFrameHeaderSize + pageSize;
    const size_t frames = (log.size() - kHeaderSize) / frameSize;
    uint32_t salt[2] = {BigEndian(bytes + 16), BigEndian(bytes + 20)};
    if (!headerValid) {
        // The generation is then told by the frames: the last whole frame's salt.
        if (frames == 0)
            return walk;
        const unsigned char* last = bytes + kHeaderSize + (frames - 1) * frameSize;
        salt[0] = BigEndian(last + 8);
        salt[1] = BigEndian(last + 12);
        // SQLite makes a header durable before it writes any frame behind it,
        // and writes a new one only once every frame before is in the store
        // file: a bad header with frames that all fit the store file is the
        // trace of a restart cut short, and nothing of it is lost.
        bool allInStore = true;
        for (size_t n = 0; n < frames && allInStore; ++n) {
            const unsigned char* frame = bytes + kHeaderSize + n * frameSize;
            if (BigEndian(frame + 8) == salt[0] && BigEndian(frame + 12) == salt[1])
                allInStore = uint64_t{BigEndian(frame)} * pageSize <= databaseSize;
        }
        if (allInStore)
            return walk;
    }
    walk.pageSize = pageSize;

    bool broken = !headerValid;
    std::vector<Frame> pending;
    for (size_t n = 0; n < frames; ++n) {
        const size_t at = kHeaderSize + n * frameSize;
        const unsigned char* frame = bytes + at;
        const uint32_t commitSize = BigEndian(frame + 4);
        const bool sameGeneration =
            BigEndian(frame + 8) == salt[0] && BigEndian(frame + 12) == salt[1];
        if (!broken) {
            sum.Add(frame, 8);
            sum.Add(frame + kFrameHeaderSize, pageSize);
            if (sameGeneration && BigEndian(frame) != 0 && sum.Matches(frame + 16)) {
                pending.push_back({BigEndian(frame), commitSize, at + kFrameHeaderSize});
                if (commitSize != 0) {
                    ++walk.scan.replayed;
                    walk.replayed.insert(walk.replayed.end(), pending.begin(), pending.end());
                    pending.clear();
                }
            } else {
                broken = true;
                walk.scan.badAt = at;
            }
        }
        if (broken && sameGeneration && commitSize != 0)
            ++walk.scan.unreadable;
    }
    return walk;
}

}  // namespace

SqliteWal::Scan SqliteWal::Read(const std::string& path, uint64_t databaseSize) {
    std::ifstream in(path, std::ios::binary);
    std::string log(std::istreambuf_iterator<char>(in), {});
    return Parse(log, databaseSize);
}

SqliteWal::Scan SqliteWal::Parse(std::string_view log, uint64_t databaseSize) {
    return WalkLog(log, databaseSize).scan;
}

std::optional<std::string> SqliteWal::Replay(std::string database, std::string_view log) {
    Walk walk = WalkLog(log, database.size());
    if (!walk.replayed.empty()) {
        const size_t pageSize = walk.pageSize;
        if (database.size() >= kDatabaseHeaderSize) {
            const auto* header = reinterpret_cast<const unsigned char*>(database.data());
            // The header keeps 65536 as 1.
            uint32_t ownPageSize =
                uint32_t{header[kDatabasePageSizeAt]} << 8 | header[kDatabasePageSizeAt + 1];
            if (ownPageSize == 1)
                ownPageSize = 65536;
            if (ownPageSize != pageSize)
                return std::nullopt;
        }
        // A log SQLite wrote only grows the database by the pages it holds.
        const size_t mostPages = database.size() / pageSize + walk.replayed.size();
        for (const Frame& frame : walk.replayed) {
            if (frame.page > mostPages || frame.commitSize > mostPages)
                return std::nullopt;
            const size_t at = (size_t{frame.page} - 1) * pageSize;
            if (database.size() < at + pageSize)
                database.resize(at + pageSize, '\0');
            database.replace(at, pageSize, log.substr(frame.at, pageSize));
            if (frame.commitSize != 0)
                database.resize(size_t{frame.commitSize} * pageSize, '\0');
        }
    }
    // Read and write versions 1: a rollback-journal database, which SQLite
    // reads without looking for a log.
    if (database.size() >= kDatabaseHeaderSize) {
        database[kDatabaseVersionsAt] = 1;
        database[kDatabaseVersionsAt + 1] = 1;
    }
    return database;
}

}  // namespace rt

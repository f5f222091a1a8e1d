#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Reads an SQLite write-ahead log the way SQLite replays it, to tell a log
// that merely ends in a torn write from one that is damaged.
//
// SQLite replays frames up to the first one whose checksum or salt is wrong
// and drops the rest without a word. With a sync at every commit, a power
// loss can leave at most the one commit that was being written beyond that
// point; more commits of the same log generation there mean the log itself
// was damaged and saved changes are lost.
class SqliteWal {
public:
    struct Scan {
        // Commits that SQLite will replay.
        int replayed = 0;
        // Commits of the same generation after the first bad frame.
        int unreadable = 0;
        // Byte offset of the first bad frame (or of the header when it is bad).
        uint64_t badAt = 0;

        bool Damaged() const { return unreadable >= 2; }
    };

    // A missing or empty file is an empty log.
    static Scan Read(const std::string& path);
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Reads an SQLite write-ahead log the way SQLite replays it, to tell a log
// that merely ends in a torn write from one that is damaged, and to replay
// it without SQLite's shared-memory index where that file cannot be made.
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

    // A missing or empty file is an empty log. `databaseSize` is the store
    // file's size in bytes: frames behind a bad log header that all fit in
    // it were saved there before the header was rewritten.
    static Scan Read(const std::string& path, uint64_t databaseSize);
    // The same for a log already in memory.
    static Scan Parse(std::string_view log, uint64_t databaseSize);

    // The database file's bytes with the log's replayed commits applied, as
    // a reader of the database would see it, marked as a database without a
    // log. Empty when the log does not fit the database: another page size,
    // or pages far past its end.
    static std::optional<std::string> Replay(std::string database, std::string_view log);
};

}  // namespace rt

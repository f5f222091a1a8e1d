#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

// A SQLite file layer, installed as the default while it lives, that keeps
// for every file what its last sync made durable and the writes since.
// Syncs only move writes into that durable part: nothing reaches the disk's
// own cache flush, so many power losses take little time.
//
// At a chosen sync the power fails: that sync and every later write, sync
// and delete fail and do nothing. PowerLoss() then leaves on disk what a
// machine would find after it: the durable content, a choice of the writes
// that were not synced, and no shared-memory index.
class PowerLossVfs {
public:
    enum class Survivors { None, All, Some };
    enum class FileKind { Database, Journal, Other };

    PowerLossVfs();
    PowerLossVfs(const PowerLossVfs&) = delete;
    PowerLossVfs& operator=(const PowerLossVfs&) = delete;
    ~PowerLossVfs();

    // The power fails at the n-th sync from now (1 is the next); 0 never.
    // Call with every connection closed: it starts from the files as they are.
    void FailAtSync(int n);
    bool Failed() const;
    // Syncs since the last FailAtSync or PowerLoss.
    int Syncs() const;
    // The kind of file whose sync failed.
    FileKind FailedKind() const;

    // Call with every connection closed. Forgets what it kept and starts
    // again from the files as they are then.
    void PowerLoss(Survivors survivors, std::mt19937& random);
};

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace testing_support {

// A SQLite file layer, installed as the default while it lives, that models
// a disk as it is at a power loss: every sector written since the last sync
// of its file may be kept, lost or garbled, each on its own, and a file made
// since its folder was last synced may lose its name and so vanish.
//
// It keeps, for the store's files, what their last sync made durable and the
// writes since. Syncs only move writes into that durable part: nothing reaches
// the disk's own cache flush, so many power losses take little time. The
// folder syncs it sees are SQLite's (at the first sync of a journal it made)
// and any fsync of the folder by the code under test.
//
// The power fails at a chosen write or sync, which then happens only in part
// (a write: its sectors are among the unsynced ones) and fails; every later
// write, sync and delete fails and does nothing. PowerLoss() then leaves on
// disk what a machine would find after it, shared-memory index gone.
class PowerLossVfs {
public:
    enum class FileKind { Database, Journal, Other };
    enum class Event { None, Write, Sync, Idle };

    PowerLossVfs();
    PowerLossVfs(const PowerLossVfs&) = delete;
    PowerLossVfs& operator=(const PowerLossVfs&) = delete;
    ~PowerLossVfs();

    // Starts from the files in `folder` as they are, all durable. The power
    // fails at the n-th write or sync from now (1 is the next); 0 never.
    // With `sqliteSyncsFolders` false the layer stands for one that, unlike
    // SQLite's own, never syncs a folder: only the code under test does.
    // Call with every connection closed.
    void Start(const std::string& folder, int failAt, bool sqliteSyncsFolders = true);
    // The power fails now, between writes.
    void CutPower();
    bool Failed() const;
    // Writes and syncs of the store's files since Start.
    int Events() const;
    // What the power failed at, and the kind of file.
    Event FailedEvent() const;
    FileKind FailedKind() const;

    // Call once the power failed and every connection is closed: the files
    // become what the disk kept, chosen by `random`.
    void PowerLoss(std::mt19937& random);
};

}  // namespace testing_support

/*
 * Wraps SQLite's default file layer to simulate a disk that loses power. Open starts an image of
 * each database or journal file, WriteData and Truncate queue their changes in it, and Sync moves
 * the queue into the durable part. The real files receive every accepted change at once, so SQLite
 * reads normally until PowerLoss rewrites them with what might have survived. The callbacks and
 * the fsync at the end share one State under its mutex. Construct the object, call Start, and only
 * then open databases, since Start forgets all images.
 */
#include "runtime/platform/PowerLossVfs.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// What a disk writes whole or not at all; SQLite's pages span several.
constexpr int64_t kSectorSize = 512;

// For a truncation, offset holds the new length and data stays empty.
struct Write {
    bool truncate = false;
    int64_t offset = 0;
    std::string data;
};

// The durable part followed by the pending writes, in order, gives what the real file holds now.
struct Image {
    std::string durable;
    std::vector<Write> pending;
    PowerLossVfs::FileKind kind = PowerLossVfs::FileKind::Other;
};

void Apply(std::string& content, const Write& write) {
    if (write.truncate) {
        content.resize(static_cast<size_t>(write.offset));
        return;
    }
    size_t end = static_cast<size_t>(write.offset) + write.data.size();
    // A write past the end leaves zeros in the gap: 4 bytes at offset 10 of a 6-byte content make
    // it 14 long, with bytes 6 to 9 zero.
    if (content.size() < end)
        content.resize(end, '\0');
    content.replace(static_cast<size_t>(write.offset), write.data.size(), write.data);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Survivor casts a random number from 0 to 2 to this type, so the values must stay three and count
// from 0.
enum class Fate { Kept, Lost, Garbled };

// The content a power loss leaves: the durable part, and of every sector
// written since, the new bytes, the old ones or noise. Shortening is kept
// or not as a whole.
std::string Survivor(const Image& image, std::mt19937& random) {
    // Each sector's fate is drawn once, before anything is replayed, so that overlapping writes to
    // a sector are kept, lost or garbled together.
    std::map<int64_t, Fate> fates;
    for (const Write& write : image.pending) {
        if (write.truncate || write.data.empty())
            continue;
        // The last byte written, not the one after it: 4096 bytes at offset 4096 end at 8191 and
        // touch sectors 8 to 15. An empty write has no last byte and is skipped above.
        const int64_t last = (write.offset + static_cast<int64_t>(write.data.size()) - 1);
        for (int64_t sector = write.offset / kSectorSize; sector <= last / kSectorSize; ++sector)
            if (!fates.contains(sector))
                fates[sector] = static_cast<Fate>(random() % 3);
    }
    std::string content = image.durable;
    for (const Write& write : image.pending) {
        if (write.truncate) {
            if (random() % 2 == 0)
                Apply(content, write);
            continue;
        }
        const int64_t end = write.offset + static_cast<int64_t>(write.data.size());
        // Cuts the write at sector borders: 600 bytes at offset 1000 become pieces of 24, 512 and
        // 64 bytes, in sectors 1, 2 and 3.
        for (int64_t at = write.offset; at < end;) {
            const int64_t sector = at / kSectorSize;
            const int64_t pieceEnd = std::min(end, (sector + 1) * kSectorSize);
            Write piece{false, at,
                        write.data.substr(static_cast<size_t>(at - write.offset),
                                          static_cast<size_t>(pieceEnd - at))};
            // Noise covers only the bytes that were written; the rest of the sector keeps its
            // earlier content.
            if (fates[sector] == Fate::Garbled)
                for (char& byte : piece.data)
                    byte = static_cast<char>(random());
            if (fates[sector] != Fate::Lost)
                Apply(content, piece);
            at = pieceEnd;
        }
    }
    return content;
}

struct State {
    std::mutex mutex;
    // Atomic because fsync reads it before taking the mutex.
    std::atomic<bool> installed{false};
    std::map<std::string, Image> images;
    std::string folder;
    // Device and inode together identify the folder from a bare descriptor, whatever path it was
    // opened by.
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    // The names in the folder that a power loss keeps.
    std::set<std::string> durableNames;
    bool sqliteSyncsFolders = true;
    int events = 0;
    // Events count from 1, so 0 means that no event fails.
    int failAt = 0;
    bool failed = false;
    PowerLossVfs::Event failedEvent = PowerLossVfs::Event::None;
    PowerLossVfs::FileKind failedKind = PowerLossVfs::FileKind::Other;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};

    // A synced folder keeps every name it holds at that moment.
    void SyncFolder() {
        durableNames.clear();
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            durableNames.insert(entry.path().filename().string());
    }
    // Counts a write or sync; true when the power fails at it.
    bool FailsAt(PowerLossVfs::Event event, PowerLossVfs::FileKind kind) {
        if (++events != failAt)
            return false;
        failed = true;
        failedEvent = event;
        failedKind = kind;
        return true;
    }
};

// SQLite's callbacks and fsync are plain C functions with no object of this class at hand, so the
// state is a single static. Being local, it is built at first use, even if that comes during the
// start of the program.
State& TheState() {
    static State state;
    return state;
}

// SQLite allocates this as raw bytes and runs no constructor, so Open sets each field. base must
// stay first, because SQLite passes a pointer to it that is cast back to File.
struct File {
    sqlite3_file base;
    // Tracked files only; the layer keeps their images by this name.
    std::string* path;
    sqlite3_file* real;
    // SQLite's own file layer syncs the folder at the first sync of a
    // journal it opened to create.
    bool syncsFolder;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// The image outlives the file: writes not synced before closing can still be lost. For an
// untracked file the path is null, and deleting null does nothing.
int Close(sqlite3_file* file) {
    File* self = reinterpret_cast<File*>(file);
    int code = self->real->pMethods->xClose(self->real);
    delete self->path;
    self->path = nullptr;
    return code;
}

int ReadData(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

// The real file is written first, so later reads see the data, and the write is then queued as not
// yet durable. Once the power has failed, nothing reaches the real file. Writes to untracked files
// are neither queued nor counted.
int WriteData(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_WRITE;
    int code = self->real->pMethods->xWrite(self->real, buffer, amount, offset);
    if (code != SQLITE_OK || !self->path)
        return code;
    Image& image = state.images[*self->path];
    image.pending.push_back({false, offset, std::string(static_cast<const char*>(buffer), amount)});
    // Torn: what of it reached the disk is left to the power loss.
    return state.FailsAt(PowerLossVfs::Event::Write, image.kind) ? SQLITE_IOERR_WRITE : SQLITE_OK;
}

// Counts as a Write event, so a chosen failure can fall on a shortening as well.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_TRUNCATE;
    int code = self->real->pMethods->xTruncate(self->real, size);
    if (code != SQLITE_OK || !self->path)
        return code;
    Image& image = state.images[*self->path];
    image.pending.push_back({true, size, {}});
    return state.FailsAt(PowerLossVfs::Event::Write, image.kind) ? SQLITE_IOERR_TRUNCATE
                                                                 : SQLITE_OK;
}

// The real file is never synced; durability exists only in the image. When the power fails at the
// sync itself, the queue stays pending, so its sectors are still open to loss.
int Sync(sqlite3_file* file, int) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_FSYNC;
    if (!self->path)
        return SQLITE_OK;
    Image& image = state.images[*self->path];
    if (state.FailsAt(PowerLossVfs::Event::Sync, image.kind))
        return SQLITE_IOERR_FSYNC;
    for (const Write& write : image.pending)
        Apply(image.durable, write);
    image.pending.clear();
    if (self->syncsFolder) {
        state.SyncFolder();
        // Once the folder has been synced for this file, later syncs of the file leave the
        // folder's names alone.
        self->syncsFolder = false;
    }
    return SQLITE_OK;
}

// From here to Unfetch, calls go straight to the real file without asking whether the power has
// failed, so SQLite can still release locks and clean up after a failure.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pointer);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    State& state = TheState();
    File* self = reinterpret_cast<File*>(file);
    // SQLite calls xClose only when pMethods is set, even after a failed open, so it must be null
    // until the real layer has something to close.
    self->base.pMethods = nullptr;
    self->path = nullptr;
    self->syncsFolder = false;
    // The real layer's file object lies right behind this one, in the extra room that szOsFile
    // asks for.
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    int code = state.real->xOpen(state.real, name, self->real, flags, outFlags);
    if (self->real->pMethods == nullptr)
        return code;
    self->base.pMethods = &state.methods;
    const bool journal = flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL);
    // Temporary files, which may have no name, are not tracked.
    if (code == SQLITE_OK && name && (journal || (flags & SQLITE_OPEN_MAIN_DB))) {
        self->path = new std::string(name);
        self->syncsFolder = state.sqliteSyncsFolders && journal && (flags & SQLITE_OPEN_CREATE);
        std::lock_guard lock(state.mutex);
        // An existing image is kept when the file is opened again; reading the file afresh would
        // turn writes that were never synced into durable ones.
        if (!state.images.contains(*self->path)) {
            Image& image = state.images[*self->path];
            image.durable = ReadAll(*self->path);
            // Only the write-ahead log gets the kind Journal; a rollback journal is tracked as
            // Other.
            image.kind = flags & SQLITE_OPEN_MAIN_DB ? PowerLossVfs::FileKind::Database
                         : flags & SQLITE_OPEN_WAL   ? PowerLossVfs::FileKind::Journal
                                                     : PowerLossVfs::FileKind::Other;
        }
    }
    return code;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_DELETE;
    // Without this, PowerLoss would write the image back and bring the deleted file to life.
    state.images.erase(name);
    // Taken as lasting: a file of that name made later is a new file.
    state.durableNames.erase(fs::path(name).filename().string());
    return state.real->xDelete(state.real, name, syncDir);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return TheState().real->xAccess(TheState().real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return TheState().real->xFullPathname(TheState().real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return TheState().real->xRandomness(TheState().real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return TheState().real->xSleep(TheState().real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return TheState().real->xCurrentTime(TheState().real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return TheState().real->xGetLastError(TheState().real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return TheState().real->xCurrentTimeInt64(TheState().real, out);
}

}  // namespace

PowerLossVfs::PowerLossVfs() {
    State& state = TheState();
    // Looked up before registering, because afterwards the default is this layer itself. For the
    // same reason two of these objects must not live at once.
    state.real = sqlite3_vfs_find(nullptr);
    // Version 2 is the first to have xCurrentTimeInt64, which is forwarded below.
    if (!state.real || state.real->iVersion < 2)
        throw std::runtime_error("no default SQLite file layer to wrap");
    // The functions are matched by position, so their order must follow SQLite's struct; version 3
    // is what includes Fetch and Unfetch.
    state.methods = sqlite3_io_methods{3,
                                       Close,
                                       ReadData,
                                       WriteData,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       ShmMap,
                                       ShmLock,
                                       ShmBarrier,
                                       ShmUnmap,
                                       Fetch,
                                       Unfetch};
    sqlite3_vfs& vfs = state.vfs;
    vfs = sqlite3_vfs{};
    vfs.iVersion = 2;
    // SQLite allocates this many bytes for each file, so it must cover File and the real layer's
    // object behind it.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
    vfs.mxPathname = state.real->mxPathname;
    vfs.zName = "velmora-power-loss";
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes this the default layer, so code that opens a database without naming a layer
    // goes through it.
    sqlite3_vfs_register(&vfs, 1);
    state.installed = true;
}

PowerLossVfs::~PowerLossVfs() {
    State& state = TheState();
    // Cleared first, so that fsync goes back to the system before the layer is taken down.
    state.installed = false;
    sqlite3_vfs_unregister(&state.vfs);
    std::lock_guard lock(state.mutex);
    state.images.clear();
}

// Takes the folder as it is now for lasting: its names are kept, and each file's content becomes
// durable when it is first opened. Tracked files must be closed before this call, since a later
// write through one would start a new image with an empty durable part.
void PowerLossVfs::Start(const std::string& folder, int failAt, bool sqliteSyncsFolders) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        throw std::runtime_error("no folder " + folder);
    state.folder = folder;
    state.folderDevice = info.st_dev;
    state.folderInode = info.st_ino;
    state.SyncFolder();
    state.images.clear();
    state.sqliteSyncsFolders = sqliteSyncsFolders;
    state.events = 0;
    state.failAt = failAt;
    state.failed = false;
    state.failedEvent = Event::None;
    state.failedKind = FileKind::Other;
}

// Fails the power between events: from now on writes, truncations, syncs, deletions and syncs of
// the watched folder report errors.
void PowerLossVfs::CutPower() {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.failed = true;
    state.failedEvent = Event::Idle;
}

bool PowerLossVfs::Failed() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failed;
}

// Includes the event that failed. A run with failAt 0 therefore tells how many failure points the
// same work offers, numbered from 1.
int PowerLossVfs::Events() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.events;
}

PowerLossVfs::Event PowerLossVfs::FailedEvent() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failedEvent;
}

PowerLossVfs::FileKind PowerLossVfs::FailedKind() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failedKind;
}

// Images are visited in the order of their paths, so the same seed and the same writes leave the
// same files.
void PowerLossVfs::PowerLoss(std::mt19937& random) {
    State& state = TheState();
    {
        // The block ends the lock before Start takes the same mutex, which cannot be locked twice
        // by one thread.
        std::lock_guard lock(state.mutex);
        for (auto& [path, image] : state.images) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << Survivor(image, random);
            // The shared memory file is an index of the write-ahead log, and SQLite rebuilds it
            // when missing; a stale one would describe a log that has just changed.
            if (image.kind == FileKind::Database)
                ::unlink((path + "-shm").c_str());
        }
        std::error_code error;
        // Names are gathered first and removed afterwards, so the folder does not change while it
        // is being listed. A file whose name was not durable vanishes even if its content was
        // synced.
        std::vector<fs::path> lost;
        for (const auto& entry : fs::directory_iterator(state.folder, error))
            if (!state.durableNames.contains(entry.path().filename().string()))
                lost.push_back(entry.path());
        for (const fs::path& path : lost)
            fs::remove(path, error);
    }
    // Clears the failure and sets failAt to 0, so that recovery can run without another one.
    Start(state.folder, 0, state.sqliteSyncsFolders);
}

}  // namespace testing_support

// The code under test syncs a folder with fsync, past SQLite's file layer;
// seen here, a sync of the watched folder keeps its names (and, the disk
// being simulated, does nothing else). Any other fsync goes to the system's.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // RTLD_NEXT finds the definition after this one; calling fsync by name would come straight
    // back here.
    static const auto system = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    testing_support::State& state = testing_support::TheState();
    struct stat info {};
    if (state.installed && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::lock_guard lock(state.mutex);
        // A sync of the watched folder is not counted as an event, so failAt cannot fall on it,
        // but it does fail once the power is gone.
        if (info.st_dev == state.folderDevice && info.st_ino == state.folderInode) {
            if (state.failed) {
                errno = EIO;
                return -1;
            }
            state.SyncFolder();
            return 0;
        }
    }
    return system(fd);
}

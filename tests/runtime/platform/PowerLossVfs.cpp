#include "runtime/platform/PowerLossVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

struct Write {
    bool truncate = false;
    int64_t offset = 0;
    std::string data;
};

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
    if (content.size() < end)
        content.resize(end, '\0');
    content.replace(static_cast<size_t>(write.offset), write.data.size(), write.data);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct State {
    std::mutex mutex;
    std::map<std::string, Image> images;
    int syncs = 0;
    int failAt = 0;
    bool failed = false;
    PowerLossVfs::FileKind failedKind = PowerLossVfs::FileKind::Other;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
};

State& TheState() {
    static State state;
    return state;
}

struct File {
    sqlite3_file base;
    // Tracked files only; the layer keeps their images by this name.
    std::string* path;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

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

int WriteData(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_WRITE;
    int code = self->real->pMethods->xWrite(self->real, buffer, amount, offset);
    if (code == SQLITE_OK && self->path)
        state.images[*self->path].pending.push_back(
            {false, offset, std::string(static_cast<const char*>(buffer), amount)});
    return code;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_TRUNCATE;
    int code = self->real->pMethods->xTruncate(self->real, size);
    if (code == SQLITE_OK && self->path)
        state.images[*self->path].pending.push_back({true, size, {}});
    return code;
}

int Sync(sqlite3_file* file, int) {
    File* self = reinterpret_cast<File*>(file);
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    if (state.failed)
        return SQLITE_IOERR_FSYNC;
    if (!self->path)
        return SQLITE_OK;
    Image& image = state.images[*self->path];
    if (++state.syncs == state.failAt) {
        state.failed = true;
        state.failedKind = image.kind;
        return SQLITE_IOERR_FSYNC;
    }
    for (const Write& write : image.pending)
        Apply(image.durable, write);
    image.pending.clear();
    return SQLITE_OK;
}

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
    self->base.pMethods = nullptr;
    self->path = nullptr;
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    int code = state.real->xOpen(state.real, name, self->real, flags, outFlags);
    if (self->real->pMethods == nullptr)
        return code;
    self->base.pMethods = &state.methods;
    if (code == SQLITE_OK && name &&
        (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL))) {
        self->path = new std::string(name);
        std::lock_guard lock(state.mutex);
        if (!state.images.contains(*self->path)) {
            Image& image = state.images[*self->path];
            image.durable = ReadAll(*self->path);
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
    state.images.erase(name);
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
    state.real = sqlite3_vfs_find(nullptr);
    if (!state.real || state.real->iVersion < 2)
        throw std::runtime_error("no default SQLite file layer to wrap");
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
    sqlite3_vfs_register(&vfs, 1);
    FailAtSync(0);
}

PowerLossVfs::~PowerLossVfs() {
    State& state = TheState();
    sqlite3_vfs_unregister(&state.vfs);
    std::lock_guard lock(state.mutex);
    state.images.clear();
}

void PowerLossVfs::FailAtSync(int n) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    state.images.clear();
    state.syncs = 0;
    state.failAt = n;
    state.failed = false;
}

bool PowerLossVfs::Failed() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failed;
}

int PowerLossVfs::Syncs() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.syncs;
}

PowerLossVfs::FileKind PowerLossVfs::FailedKind() const {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.failedKind;
}

void PowerLossVfs::PowerLoss(Survivors survivors, std::mt19937& random) {
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    for (auto& [path, image] : state.images) {
        std::string content = image.durable;
        for (const Write& write : image.pending)
            if (survivors == Survivors::All || (survivors == Survivors::Some && random() % 2 == 0))
                Apply(content, write);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        if (image.kind == FileKind::Database)
            ::unlink((path + "-shm").c_str());
    }
    state.images.clear();
    state.syncs = 0;
    state.failAt = 0;
    state.failed = false;
}

}  // namespace testing_support

/*
 * Holds an exclusive flock on a data folder through one open descriptor. Take opens and locks the
 * folder and hands the descriptor to the object it returns, whose destructor closes it and so lets
 * go of the lock. When another holder is in the way, HolderOf looks for its process id to put in
 * the message.
 */
#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace velmora {

namespace {

// The process holding the lock on this folder, as the kernel lists it.
std::optional<long> HolderOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    char device[64];
    // Builds the file field as /proc/locks writes it, device numbers in hex and inode in decimal:
    // major 8, minor 1, inode 131 gives "08:01:131".
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", ::major(info.st_dev),
                  ::minor(info.st_dev), static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, file;
        long pid = 0;
        // Lines of waiting processes have "->" where the kind is expected and so do not match.
        if (fields >> number >> kind >> mode >> access >> pid >> file && kind == "FLOCK" &&
            file == device)
            return pid;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DataDirLock> DataDirLock::Take(const std::filesystem::path& dir, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<DataDirLock> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // The folder itself is locked, so that a read-only folder can be too.
    // Not inherited by a relaunch, which takes the lock afresh.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail("cannot lock the data folder '" + dir.string() + "': " + std::strerror(errno));
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; without it a second instance would
    // wait here.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return DataDirLock(fd);
    // Saved first, because the calls that follow can change errno.
    const int cause = errno;
    std::optional<long> holder = cause == EWOULDBLOCK ? HolderOf(fd) : std::nullopt;
    ::close(fd);
    if (cause != EWOULDBLOCK)
        return fail("cannot lock the data folder '" + dir.string() + "': " + std::strerror(cause));
    return fail("the data folder '" + dir.string() + "' is in use by another instance" +
                (holder ? " (process " + std::to_string(*holder) + ")" : std::string()) +
                "; only one instance may use a data folder");
}

// The -1 left behind keeps the emptied object's destructor from closing the descriptor. Take
// depends on this when its result moves into the optional.
DataDirLock::DataDirLock(DataDirLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    // Without this test a self-move would close the object's own descriptor and lose the lock.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

DataDirLock::~DataDirLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace velmora

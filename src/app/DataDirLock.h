#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// One instance per data folder: an advisory lock on the folder, held for
// the run and let go when the process ends, however it ends. Two instances
// on one store would each believe their writes are the last.
class DataDirLock {
public:
    // Takes the folder's lock; empty, with the reason (the other instance's
    // process id when one holds it), when it cannot be taken.
    static std::optional<DataDirLock> Take(const std::filesystem::path& dir, std::string* error);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    explicit DataDirLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace velmora

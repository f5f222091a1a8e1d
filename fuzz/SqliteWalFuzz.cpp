// The journal reader on arbitrary bytes, read from a file as the store
// reads it: the file and the same bytes in memory read alike, the scan
// stays within the log, and replaying it over a small database gives whole
// pages of a database without a log, or nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/platform/SqliteWal.h"

namespace {

constexpr size_t kPageSize = 4096;

// Two empty pages with a header that gives the log's usual page size.
std::string SmallDatabase() {
    std::string database(2 * kPageSize, '\0');
    database[16] = static_cast<char>(kPageSize >> 8);
    database[17] = static_cast<char>(kPageSize & 255);
    database[18] = database[19] = 2;
    return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("journal", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const rt::SqliteWal::Scan scan = rt::SqliteWal::Read(path, 2 * kPageSize);
    const std::string_view log(reinterpret_cast<const char*>(data), size);
    const rt::SqliteWal::Scan parsed = rt::SqliteWal::Parse(log, 2 * kPageSize);
    if (scan.replayed != parsed.replayed || scan.unreadable != parsed.unreadable ||
        scan.badAt != parsed.badAt)
        std::abort();
    if (scan.replayed < 0 || scan.unreadable < 0 || scan.badAt > size)
        std::abort();

    const std::optional<std::string> replayed = rt::SqliteWal::Replay(SmallDatabase(), log);
    if (replayed) {
        // Replayed commits end on whole pages; the log is no longer asked for.
        if (scan.replayed > 0 && replayed->size() % 512 != 0)
            std::abort();
        if ((*replayed)[18] != 1 || (*replayed)[19] != 1)
            std::abort();
    }
    return 0;
}

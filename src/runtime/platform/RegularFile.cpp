/*
 * Reads a whole file into a string within a byte limit. The checks run in the order open, type,
 * size, content, and the first one that fails sets the error text and gives nothing back.
 */
#include "runtime/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

namespace {

// Closes the descriptor when the read ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

std::optional<std::string> RegularFile::Read(const std::string& path, std::uintmax_t maxBytes,
                                             std::string& error) {
    // Non-blocking, so that opening a FIFO returns at once; checked below.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        // Copied at once, since building the message may change errno.
        const int code = errno;
        error = code == ENOENT || code == ENOTDIR
                    ? "no such file"
                    : std::string("the file cannot be opened (") + std::strerror(code) + ")";
        return std::nullopt;
    }
    struct stat info {};
    // Asks the descriptor and not the path, so the file checked is the one that is read.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    // Turns away a large file before memory is reserved for it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = tooLarge;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = std::string("reading failed (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        // The file may have grown since fstat. With a limit of 10, 8 bytes held and 4 more make 12
        // and are refused; exactly 10 pass.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            error = tooLarge;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace rt

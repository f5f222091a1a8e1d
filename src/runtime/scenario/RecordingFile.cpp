#include "runtime/scenario/RecordingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {

RecordingFile::~RecordingFile() {
    Close();
}

bool RecordingFile::Open(const std::string& path, std::string* error) {
    Close();
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    m_path = path;
    return true;
}

bool RecordingFile::WriteLine(std::string_view line, std::string* error) {
    if (m_fd < 0) {
        if (error)
            *error = "the file is not open";
        return false;
    }
    std::string text(line);
    text += '\n';
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(m_fd, at, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (error)
                *error = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

void RecordingFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

}  // namespace rt

/*
 * Collects trace text in memory and writes it to a file descriptor with plain system calls. Text
 * enters m_held through xsputn, and Drain writes it out when 64 KiB are held, on a flush and in
 * Finish. The first failure stays in m_failure; from then on xsputn accepts nothing, which turns
 * the stream over this buffer bad.
 */
#include "app/TraceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {
constexpr size_t kHeldBytes = 64 * 1024;
}  // namespace

std::unique_ptr<TraceFile> TraceFile::Open(const std::string& path, bool append,
                                           std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot write the trace file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<TraceFile>(new TraceFile(fd, path));
}

TraceFile::TraceFile(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

TraceFile::~TraceFile() {
    // After an earlier Finish m_fd is -1, so nothing is closed twice. A failure found only here
    // reaches nobody.
    Finish(nullptr);
}

bool TraceFile::Drain() {
    // A write may take only part of the text, so the position moves on by what was taken. An
    // interrupted call is repeated; a write of zero bytes counts as a failure, or the loop could
    // spin forever.
    for (size_t at = 0; at < m_held.size() && m_failure.empty();) {
        const ssize_t n = ::write(m_fd, m_held.data() + at, m_held.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_failure = n < 0 ? std::strerror(errno) : "nothing more could be written";
        else
            at += static_cast<size_t>(n);
    }
    m_held.clear();
    return m_failure.empty();
}

TraceFile::int_type TraceFile::overflow(int_type c) {
    // End-of-file carries no character to store, so it acts as a flush.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize TraceFile::xsputn(const char* data, std::streamsize size) {
    if (!m_failure.empty() || m_fd < 0)
        return 0;
    m_held.append(data, static_cast<size_t>(size));
    if (m_held.size() >= kHeldBytes && !Drain())
        return 0;
    return size;
}

int TraceFile::sync() {
    return m_fd >= 0 && Drain() ? 0 : -1;
}

bool TraceFile::Finish(std::string* error) {
    if (m_fd >= 0) {
        Drain();
        // close can be the first call to report a failed write, but an earlier reason is kept over
        // its own.
        if (::close(m_fd) != 0 && m_failure.empty())
            m_failure = std::strerror(errno);
        m_fd = -1;
    }
    if (m_failure.empty())
        return true;
    if (error)
        *error = "cannot write the trace file '" + m_path + "': " + m_failure;
    return false;
}

}  // namespace velmora

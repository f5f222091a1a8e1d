/*
 * Puts a connected socket behind the library's stream interface and gives each request a deadline.
 * The first read or readability check fixes that deadline, later reads of the request wait against
 * the same one, and a write clears it. Both directions wait through Wait, which also gives up once
 * the listening socket is closed. A failed wait for input sets the flag that TimedOut reports.
 */
#include "sim/modules/RequestDeadlineStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace sim {

namespace {

// How often a wait looks whether the server is stopping.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

// For a family other than IPv4 or IPv6 the ip becomes empty and the port keeps its old value.
void Address(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

}  // namespace

RequestDeadlineStream::RequestDeadlineStream(socket_t socket, std::chrono::seconds requestTime,
                                             std::chrono::seconds writeTime,
                                             const std::atomic<socket_t>& listening)
    : m_socket(socket),
      m_requestTime(requestTime),
      m_writeTime(writeTime),
      m_listening(listening) {}

// Polls in slices of at most 100 ms, so that a stopping server is noticed soon: with 250 ms left,
// the polls last 100, 100 and about 50 ms.
bool RequestDeadlineStream::Wait(short events, Clock::time_point deadline) const {
    for (;;) {
        if (m_listening == INVALID_SOCKET)
            return false;
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto slice = std::min<Clock::duration>(left, kStopCheck);
        pollfd fd{m_socket, events, 0};
        // Rounded up, because a rest below 1 ms would otherwise become a timeout of 0 and make the
        // loop spin.
        const int ready = ::poll(
            &fd, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
        // poll also counts an error or a hang-up as ready; the recv or send that follows brings
        // out which it was.
        if (ready > 0)
            return true;
        // A result of 0 is a slice that ran out and EINTR is a signal; both go round and check the
        // deadline again.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool RequestDeadlineStream::is_readable() const {
    if (!m_deadline)
        m_deadline = Clock::now() + m_requestTime;
    if (Wait(POLLIN, *m_deadline))
        return true;
    // Set for each failed wait, so also when the server is stopping or poll itself fails.
    m_timedOut = true;
    return false;
}

bool RequestDeadlineStream::is_writable() const {
    // Counted from now, so each write has the full time to itself, unlike reads, which share one
    // deadline.
    return Wait(POLLOUT, Clock::now() + m_writeTime);
}

ssize_t RequestDeadlineStream::read(char* ptr, size_t size) {
    if (!is_readable())
        return -1;
    ssize_t n;
    do
        n = ::recv(m_socket, ptr, size, 0);
    while (n < 0 && errno == EINTR);
    // 0 means that the client has closed its sending side.
    return n;
}

ssize_t RequestDeadlineStream::write(const char* ptr, size_t size) {
    // An answer ends the request; the next one gets its own time.
    m_deadline.reset();
    if (!is_writable())
        return -1;
    ssize_t n;
    // MSG_NOSIGNAL makes a write to a closed connection return an error; otherwise SIGPIPE would
    // by default end the process.
    do
        n = ::send(m_socket, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
}

// When the lookup fails, ip and port are left as the caller passed them.
void RequestDeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        Address(address, ip, port);
}

void RequestDeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        Address(address, ip, port);
}

}  // namespace sim

#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace sim {

// A server connection's socket that gives each request a fixed time to
// arrive, counted from the first read after the previous answer: a client
// that trickles its request, a byte or a header line at a time, or keeps the
// connection open without a word, is let go when that time is up, and so
// cannot keep one of the server's few threads.
class RequestDeadlineStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // `listening` is the server's own socket; once it is closed the server
    // is stopping and reads end at once.
    RequestDeadlineStream(socket_t socket, std::chrono::seconds requestTime,
                          std::chrono::seconds writeTime, const std::atomic<socket_t>& listening);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_socket; }

    // Whether a request did not arrive in its time; the connection then ends.
    bool TimedOut() const { return m_timedOut; }

private:
    // Waits until the socket has `events` or `deadline` passes.
    bool Wait(short events, Clock::time_point deadline) const;

    socket_t m_socket;
    std::chrono::seconds m_requestTime;
    std::chrono::seconds m_writeTime;
    const std::atomic<socket_t>& m_listening;
    // Set by the first read of a request, cleared by its answer.
    mutable std::optional<Clock::time_point> m_deadline;
    mutable bool m_timedOut = false;
};

}  // namespace sim

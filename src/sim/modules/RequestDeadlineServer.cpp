/*
 * Serves one accepted connection: up to five requests pass through a single RequestDeadlineStream,
 * and then the socket is shut down and closed, whatever ended the loop.
 */
#include "sim/modules/RequestDeadlineServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "sim/modules/RequestDeadlineStream.h"

namespace sim {

namespace {

// Requests served on one connection before it is closed.
constexpr int kRequestsPerConnection = 5;

}  // namespace

RequestDeadlineServer::RequestDeadlineServer(std::chrono::seconds requestTime,
                                             std::chrono::seconds writeTime)
    : m_requestTime(requestTime), m_writeTime(writeTime) {}

bool RequestDeadlineServer::process_and_close_socket(socket_t socket) {
    // One stream for the whole connection, since it holds the request deadline and the timed-out
    // flag between calls.
    RequestDeadlineStream stream(socket, m_requestTime, m_writeTime, svr_sock_);
    bool served = false;
    for (int left = kRequestsPerConnection; left > 0; --left) {
        // The fifth request, or any request once the listening socket is gone, is announced as the
        // last, so the library can tell the client that the connection closes.
        const bool lastOne = left == 1 || svr_sock_ == INVALID_SOCKET;
        bool closedByClient = false;
        served = process_request(stream, lastOne, closedByClient, nullptr);
        if (!served || closedByClient || lastOne || stream.TimedOut())
            break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

}  // namespace sim

#pragma once

#include <httplib.h>

#include <chrono>

namespace sim {

// The HTTP library's server with a fixed time for each request to arrive
// (see RequestDeadlineStream), in place of its timeout per read, which a
// client that sends a little at a time never meets.
class RequestDeadlineServer : public httplib::Server {
public:
    RequestDeadlineServer(std::chrono::seconds requestTime, std::chrono::seconds writeTime);

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::seconds m_requestTime;
    std::chrono::seconds m_writeTime;
};

}  // namespace sim

#pragma once

#include <chrono>
#include <functional>

#include "runtime/core/Component.h"

namespace velmora {

// For runs in virtual time. A virtual frame costs microseconds, so a
// loopback answer would come only after many virtual seconds, or after the
// request's time-out. While a web request is in flight, each frame waits for
// it in real time, so that the answer arrives in the frame after it was
// sent, as on a fast network. Requests that the simulated backend holds on
// purpose are not waited for: they run on virtual time (and time out there),
// and are waited for again from the frame after the switch releases them.
// A request that takes longer than the budget (a backend not simulated) is
// left to run on virtual time.
class NetworkPacer : public rt::Component {
public:
    static constexpr std::chrono::milliseconds kBudget{3000};

    // How many of the requests in flight the simulated backend holds.
    std::function<int()> heldRequests;

    void Update() override;

private:
    std::chrono::steady_clock::duration m_spent{};
};

}  // namespace velmora

#pragma once

#include <chrono>

#include "runtime/core/Component.h"

namespace velmora {

// For runs in virtual time. A virtual frame costs microseconds, so a
// loopback answer would come only after many virtual seconds, or after the
// request's time-out. While a web request is in flight, each frame waits for
// it in real time, so that the answer arrives in the frame after it was
// sent, as on a fast network. A request that takes longer than the budget
// is left to run on virtual time (a stalled backend still times out).
class NetworkPacer : public rt::Component {
public:
    static constexpr std::chrono::milliseconds kBudget{3000};

    void Update() override;

private:
    std::chrono::steady_clock::duration m_spent{};
};

}  // namespace velmora

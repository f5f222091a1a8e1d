/*
 * Holds a frame back in real time while requests that are not held are in flight.
 */
#include "app/NetworkPacer.h"

#include <thread>

#include "runtime/platform/WebRequest.h"

namespace velmora {

void NetworkPacer::Update() {
    using namespace std::chrono;
    auto waitedFor = [this] {
        return rt::WebRequest::InFlight() - (heldRequests ? heldRequests() : 0);
    };
    if (rt::WebRequest::InFlight() == 0) {
        // The budget spans frames and starts afresh only here, once no request is left, held ones
        // included.
        m_spent = {};
        return;
    }
    const auto start = steady_clock::now();
    while (waitedFor() > 0 && m_spent + (steady_clock::now() - start) < kBudget)
        std::this_thread::sleep_for(microseconds(200));
    m_spent += steady_clock::now() - start;
}

}  // namespace velmora

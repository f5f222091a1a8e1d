#include "app/NetworkPacer.h"

#include <thread>

#include "runtime/platform/WebRequest.h"

namespace velmora {

void NetworkPacer::Update() {
    using namespace std::chrono;
    if (rt::WebRequest::InFlight() == 0) {
        m_spent = {};
        return;
    }
    const auto start = steady_clock::now();
    while (rt::WebRequest::InFlight() > 0 && m_spent + (steady_clock::now() - start) < kBudget)
        std::this_thread::sleep_for(microseconds(200));
    m_spent += steady_clock::now() - start;
}

}  // namespace velmora

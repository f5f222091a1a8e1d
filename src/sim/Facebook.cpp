/*
 * Imitates the Facebook SDK by queueing each Init's completion until Tick runs it, so the callback
 * never runs inside Init. The failure switch is read when the completion runs, so a change between
 * Init and Tick still counts.
 */
#include "sim/Facebook.h"

#include "runtime/core/Trace.h"
#include "sim/CallLog.h"

namespace sim {

namespace {
constexpr const char* kTarget = "FacebookSdk";
}

bool Facebook::IsInitialized() const {
    CallLog::Instance().Record(kTarget, "IsInitialized");
    return m_initialized;
}

void Facebook::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHide*/) {
    CallLog::Instance().Record(kTarget, "Init");
    m_completions.push_back([this, done = std::move(onInitComplete)] {
        if (!m_fails)
            m_initialized = true;
        rt::Trace::Emit("facebook", {{"event", m_initialized ? "initialized" : "init-failed"}});
        if (done)
            done();
    });
}

void Facebook::ActivateApp() {
    CallLog::Instance().Record(kTarget, "ActivateApp");
    ++m_activations;
}

void Facebook::Tick() {
    std::vector<std::function<void()>> due;
    // The queue is emptied before the callbacks run: one that calls Init again appends to
    // m_completions, not to the vector being walked, and waits for the next Tick.
    due.swap(m_completions);
    for (auto& completion : due)
        completion();
}

}  // namespace sim

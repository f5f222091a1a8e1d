/*
 * Stores calls into the simulated phone as indices into a list of distinct calls, and passes them
 * on as trace events. Events from the main thread are emitted at once; others wait in
 * m_pendingTrace until FlushTrace, which does not check its thread and so must be called on the
 * main one. One mutex guards all the state and is released before a trace event is emitted.
 */
#include "sim/CallLog.h"

#include "runtime/core/Trace.h"

namespace sim {

CallLog& CallLog::Instance() {
    static CallLog log;
    return log;
}

void CallLog::SetMainThread(std::thread::id id) {
    std::lock_guard lock(m_mutex);
    m_mainThread = id;
}

bool CallLog::OnMainThread() const {
    std::lock_guard lock(m_mutex);
    return m_mainThread == std::thread::id() || m_mainThread == std::this_thread::get_id();
}

void CallLog::Record(std::string target, std::string method, std::vector<std::string> args) {
    // Asked before the lock below, since OnMainThread takes the same non-recursive mutex and would
    // deadlock inside it.
    bool main = OnMainThread();
    HostCall call{std::move(target), std::move(method), std::move(args), main ? "main" : "ui"};
    {
        std::lock_guard lock(m_mutex);
        // The new index is used only if the call is unknown: calls A, B, A leave A and B in
        // m_distinct and 0, 1, 0 in m_order. The thread is part of the key, so the same call from
        // "ui" is a separate entry.
        auto [known, added] = m_index.try_emplace(call, static_cast<uint32_t>(m_distinct.size()));
        if (added)
            m_distinct.push_back(call);
        m_order.push_back(known->second);
        if (!main) {
            m_pendingTrace.push_back({"host-call", Fields(call)});
            return;
        }
    }
    rt::Trace::Emit("host-call", Fields(call));
}

void CallLog::Trace(const std::string& kind, nlohmann::ordered_json fields) {
    if (OnMainThread()) {
        rt::Trace::Emit(kind, std::move(fields));
        return;
    }
    std::lock_guard lock(m_mutex);
    m_pendingTrace.push_back({kind, std::move(fields)});
}

void CallLog::FlushTrace() {
    std::vector<PendingEvent> pending;
    {
        std::lock_guard lock(m_mutex);
        pending.swap(m_pendingTrace);
    }
    for (PendingEvent& event : pending)
        rt::Trace::Emit(event.kind, std::move(event.fields));
}

nlohmann::ordered_json CallLog::Fields(const HostCall& call) {
    return {{"class", call.target},
            {"method", call.method},
            {"args", call.args},
            {"thread", call.thread}};
}

// The predicate runs with the mutex held, so it must not call back into the log. The result holds
// copies, which stay valid after Clear.
template <class Keep>
std::vector<HostCall> CallLog::Select(Keep keep) const {
    std::lock_guard lock(m_mutex);
    std::vector<HostCall> found;
    for (uint32_t index : m_order)
        if (keep(m_distinct[index]))
            found.push_back(m_distinct[index]);
    return found;
}

std::vector<HostCall> CallLog::Calls() const {
    return Select([](const HostCall&) { return true; });
}

std::vector<HostCall> CallLog::CallsTo(const std::string& target, const std::string& method) const {
    return Select(
        [&](const HostCall& call) { return call.target == target && call.method == method; });
}

std::vector<std::string> CallLog::Methods(const std::string& target) const {
    std::vector<std::string> methods;
    for (HostCall& call : Select([&](const HostCall& c) { return c.target == target; }))
        methods.push_back(std::move(call.method));
    return methods;
}

void CallLog::Clear() {
    std::lock_guard lock(m_mutex);
    m_distinct.clear();
    m_index.clear();
    m_order.clear();
    m_pendingTrace.clear();
}

}  // namespace sim

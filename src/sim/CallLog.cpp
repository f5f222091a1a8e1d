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
    bool main = OnMainThread();
    HostCall call{std::move(target), std::move(method), std::move(args), main ? "main" : "ui"};
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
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

std::vector<HostCall> CallLog::Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<HostCall> CallLog::CallsTo(const std::string& target, const std::string& method) const {
    std::lock_guard lock(m_mutex);
    std::vector<HostCall> found;
    for (const HostCall& call : m_calls)
        if (call.target == target && call.method == method)
            found.push_back(call);
    return found;
}

std::vector<std::string> CallLog::Methods(const std::string& target) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> methods;
    for (const HostCall& call : m_calls)
        if (call.target == target)
            methods.push_back(call.method);
    return methods;
}

void CallLog::Clear() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
    m_pendingTrace.clear();
}

}  // namespace sim

#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim {

// One call that crossed into the simulated phone. Arguments are kept as
// text, in the order they were passed, with secrets already masked.
struct HostCall {
    std::string target;  // a Java class name, "AdSdk" or "FacebookSdk"
    std::string method;
    std::vector<std::string> args;
    std::string thread;  // "main" or "ui"

    friend bool operator==(const HostCall&, const HostCall&) = default;
    friend auto operator<=>(const HostCall&, const HostCall&) = default;
};

// Every call into the simulated phone, in the order it was made, for tests
// and the trace ("host-call"). A call made again costs one index, not its
// texts again: an app repeats the same few calls, so a long run keeps
// little. Safe from any thread; calls recorded off the
// main thread reach the trace when the main thread next flushes, so that
// the trace is written from one thread only.
class CallLog {
public:
    static CallLog& Instance();

    // The thread whose calls go to the trace at once: the one that runs the
    // frames. Until it is set, every thread counts as main.
    void SetMainThread(std::thread::id id);
    bool OnMainThread() const;

    void Record(std::string target, std::string method, std::vector<std::string> args = {});
    // A trace event of the phone: emitted at once on the main thread, kept
    // for the next flush on any other.
    void Trace(const std::string& kind, nlohmann::ordered_json fields);
    // Emits, in order, what was recorded off the main thread since the last flush.
    void FlushTrace();

    std::vector<HostCall> Calls() const;
    std::vector<HostCall> CallsTo(const std::string& target, const std::string& method) const;
    // The methods called on a target, in order.
    std::vector<std::string> Methods(const std::string& target) const;
    void Clear();

private:
    struct PendingEvent {
        std::string kind;
        nlohmann::ordered_json fields;
    };
    static nlohmann::ordered_json Fields(const HostCall& call);
    // The calls in order, whichever of them `keep` takes.
    template <class Keep>
    std::vector<HostCall> Select(Keep keep) const;

    mutable std::mutex m_mutex;
    std::thread::id m_mainThread;
    // Each call once, and where it stands in m_distinct.
    std::vector<HostCall> m_distinct;
    std::map<HostCall, uint32_t> m_index;
    // The calls in order, as indices into m_distinct.
    std::vector<uint32_t> m_order;
    std::vector<PendingEvent> m_pendingTrace;
};

}  // namespace sim

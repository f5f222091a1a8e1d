/*
 * Stamps each event with the running time and hands it to one process-wide sink under a lock, so
 * events from different threads reach the sink one after another.
 */
#include "runtime/core/Trace.h"

#include <cmath>
#include <mutex>

#include "runtime/core/World.h"

namespace rt {

namespace {
// Recursive, so a sink that itself emits doesn't deadlock.
std::recursive_mutex g_mutex;
Trace::Sink g_sink;
}  // namespace

void Trace::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

bool Trace::Enabled() {
    std::lock_guard lock(g_mutex);
    return static_cast<bool>(g_sink);
}

void Trace::Emit(const std::string& kind, nlohmann::ordered_json fields) {
    std::lock_guard lock(g_mutex);
    if (!g_sink)
        return;
    nlohmann::ordered_json event;
    // Rounded to milliseconds: 1.23456 becomes 1.235.
    event["t"] = std::round(World::RunningTimeFromAnyThread() * 1000.0) / 1000.0;
    event["kind"] = kind;
    if (fields.is_object())
        for (auto& [key, value] : fields.items())
            event[key] = value;
    g_sink(event);
}

}  // namespace rt

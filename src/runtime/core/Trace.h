#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// The event trace of a run: one JSON object per event, with the running
// time, the kind (host-call, host-message, ad, pref, log, state, scene, ...)
// and its fields. Nothing is recorded until a sink is set. Safe from any
// thread. Fields must never carry secrets; callers mask them first.
class Trace {
public:
    using Sink = std::function<void(const nlohmann::ordered_json&)>;

    static void SetSink(Sink sink);
    static bool Enabled();
    static void Emit(const std::string& kind, nlohmann::ordered_json fields);
};

}  // namespace rt

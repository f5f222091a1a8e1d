#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// The trace sink that writes one compact JSON object a line to a stream
// (standard output for a scenario, or a file the caller opened), flushed
// after every line so that a run that dies keeps what it traced.
//
// It is the trace's sink while it lives (the last one made wins) and clears
// the sink when it goes. Lines from several threads never interleave: the
// trace calls its sink under its own lock. Text that is not valid UTF-8 is
// written with U+FFFD in place of the bad bytes.
class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out);
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;
    ~TraceWriter();

    static std::string Line(const nlohmann::ordered_json& event);

private:
    std::ostream& m_out;
};

}  // namespace rt

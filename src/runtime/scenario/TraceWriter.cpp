/*
 * Connects a stream to the trace for as long as the writer lives, one line of JSON an event.
 */
#include "runtime/scenario/TraceWriter.h"

#include "runtime/core/Trace.h"

namespace rt {

TraceWriter::TraceWriter(std::ostream& out) : m_out(out) {
    Trace::SetSink([this](const nlohmann::ordered_json& event) {
        m_out << Line(event) << '\n';
        m_out.flush();
    });
}

TraceWriter::~TraceWriter() {
    Trace::SetSink(nullptr);
}

std::string TraceWriter::Line(const nlohmann::ordered_json& event) {
    // An indent of -1 keeps the event on one line.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace rt

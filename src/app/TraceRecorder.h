#pragma once

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {

// A stream buffer for the trace's JSON lines: passes the text through to
// another stream unchanged and keeps each line's event, so that scenario
// steps can ask what was traced. Lines that are not JSON objects are passed
// on and not kept. Safe from any thread.
class TraceRecorder : public std::streambuf {
public:
    explicit TraceRecorder(std::ostream& out) : m_out(out) {}

    std::vector<nlohmann::json> Events() const;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void Take(char ch);

    std::ostream& m_out;
    mutable std::mutex m_mutex;
    std::string m_line;
    std::vector<nlohmann::json> m_events;
};

}  // namespace velmora

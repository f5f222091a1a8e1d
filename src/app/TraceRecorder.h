#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A stream buffer for the trace's JSON lines: passes the text through to
// another stream unchanged and answers how many events of a kind, with
// given field values, went by. It keeps no event: until StopKeeping the
// lines go into a short list (the set-up of a run, before anyone has said
// what they will ask), after it only the counts of the watched questions
// grow, so that a run of any length holds the same memory. Lines that are
// not JSON objects are passed on and never counted. Safe from any thread.
class TraceRecorder : public std::streambuf {
public:
    // Field names and the values they must have (a value that is not a
    // JSON string is compared in its JSON form: "line" "7").
    using Fields = std::vector<std::pair<std::string, std::string>>;

    explicit TraceRecorder(std::ostream& out) : m_out(out) {}

    // Counts the events that match from now on, and those among the kept
    // lines. Watching a question twice counts it once.
    void Watch(const std::string& kind, const Fields& fields);
    // Forgets the kept lines; from now on only watched questions are counted.
    void StopKeeping();
    // The events so far with the kind and every field given; nothing when
    // the question was not watched and the lines are no longer kept.
    std::optional<size_t> Count(const std::string& kind, const Fields& fields) const;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void Take(char ch);
    void CountLine(const std::string& line);

    std::ostream& m_out;
    mutable std::mutex m_mutex;
    std::string m_line;
    bool m_keeping = true;
    std::vector<std::string> m_kept;
    // Watched questions by (kind, fields), with their counts.
    std::map<std::pair<std::string, Fields>, size_t> m_counts;
};

}  // namespace velmora

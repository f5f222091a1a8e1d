/*
 * Sits between the trace's writer and its stream: overflow and xsputn pass the text on first, then
 * feed it to Take, which cuts it into lines. A finished line is checked against the watched
 * questions and, while lines are kept, stored for later Watch and Count calls. One mutex guards
 * the partial line, the kept lines and the counts; Take and CountLine do not lock it themselves
 * and rely on the caller holding it.
 */
#include "app/TraceRecorder.h"

#include <nlohmann/json.hpp>

namespace velmora {

namespace {

// The JSON number 7 and the JSON string "7" both give the text 7, so a question cannot tell them
// apart.
std::string FieldText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Matches(const nlohmann::json& event, const std::string& kind,
             const TraceRecorder::Fields& fields) {
    auto found = event.find("kind");
    if (found == event.end() || FieldText(*found) != kind)
        return false;
    // Fields the question does not name are ignored, and an empty list matches each event of the
    // kind.
    for (const auto& [name, value] : fields) {
        auto field = event.find(name);
        if (field == event.end() || FieldText(*field) != value)
            return false;
    }
    return true;
}

}  // namespace

void TraceRecorder::Watch(const std::string& kind, const Fields& fields) {
    std::lock_guard lock(m_mutex);
    auto [entry, added] = m_counts.try_emplace({kind, fields}, 0);
    // A known question already has these lines in its count; going over them again would count
    // them twice.
    if (!added)
        return;
    for (const std::string& line : m_kept) {
        // With exceptions turned off, text that is not JSON gives a discarded value, for which
        // is_object is false.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && Matches(event, kind, fields))
            ++entry->second;
    }
}

void TraceRecorder::StopKeeping() {
    std::lock_guard lock(m_mutex);
    m_keeping = false;
    // Swapping with an empty vector frees the memory; clear would keep the capacity.
    std::vector<std::string>().swap(m_kept);
}

std::optional<size_t> TraceRecorder::Count(const std::string& kind, const Fields& fields) const {
    std::lock_guard lock(m_mutex);
    auto watched = m_counts.find({kind, fields});
    if (watched != m_counts.end())
        return watched->second;
    // Nothing is left to count from here, and a zero would pass for a real answer.
    if (!m_keeping)
        return std::nullopt;
    size_t count = 0;
    for (const std::string& line : m_kept) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        count += event.is_object() && Matches(event, kind, fields) ? 1 : 0;
    }
    return count;
}

void TraceRecorder::CountLine(const std::string& line) {
    if (m_counts.empty())
        return;
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object())
        return;
    for (auto& [question, count] : m_counts)
        if (Matches(event, question.first, question.second))
            ++count;
}

void TraceRecorder::Take(char ch) {
    // Text whose newline has not come yet waits in m_line and is in no count, however many writes
    // it arrives in.
    if (ch != '\n') {
        m_line.push_back(ch);
        return;
    }
    CountLine(m_line);
    if (m_keeping)
        m_kept.push_back(m_line);
    m_line.clear();
}

TraceRecorder::int_type TraceRecorder::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    std::lock_guard lock(m_mutex);
    m_out.put(traits_type::to_char_type(ch));
    Take(traits_type::to_char_type(ch));
    return ch;
}

std::streamsize TraceRecorder::xsputn(const char* text, std::streamsize count) {
    std::lock_guard lock(m_mutex);
    m_out.write(text, count);
    for (std::streamsize i = 0; i < count; ++i)
        Take(text[i]);
    return count;
}

int TraceRecorder::sync() {
    std::lock_guard lock(m_mutex);
    m_out.flush();
    return m_out ? 0 : -1;
}

}  // namespace velmora

#include "app/TraceRecorder.h"

namespace velmora {

std::vector<nlohmann::json> TraceRecorder::Events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

void TraceRecorder::Take(char ch) {
    if (ch != '\n') {
        m_line.push_back(ch);
        return;
    }
    auto event = nlohmann::json::parse(m_line, nullptr, false);
    if (event.is_object())
        m_events.push_back(std::move(event));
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

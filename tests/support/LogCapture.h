/*
 * Collects log lines raised through rt::Debug so that a test can search them. The constructor
 * subscribes a handler that appends under a mutex, and the destructor unsubscribes it. Readers
 * work on a copy taken under the same mutex, so lines may keep arriving while a test looks through
 * them.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/Debug.h"

namespace testing_support {

// Records the platform log lines raised while it lives (from any thread).
class LogCapture {
public:
    struct Line {
        rt::LogLevel level;
        std::string text;
    };

    LogCapture()
        : m_handler([this](rt::LogLevel level, const std::string& text) { Add(level, text); }) {
        rt::Debug::LogReceived() += m_handler;
    }
    // The handler captures `this`, so a copy would hold a handler that still writes to the
    // original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { rt::Debug::LogReceived() -= m_handler; }

    std::vector<Line> Lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Line& line : Lines())
            if (line.level == rt::LogLevel::Error)
                errors.push_back(line.text);
        return errors;
    }
    // Whether any line, of any level, contains the text.
    bool Contains(const std::string& text) const {
        auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
            return line.text.find(text) != std::string::npos;
        });
    }

private:
    void Add(rt::LogLevel level, const std::string& text) {
        std::lock_guard lock(m_mutex);
        m_lines.push_back({level, text});
    }

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    // Kept as a member because the same handler is needed to subscribe and to unsubscribe.
    rt::Handler<rt::LogLevel, const std::string&> m_handler;
};

}  // namespace testing_support

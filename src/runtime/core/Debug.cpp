/*
 * Sends each log line to standard error, the trace and the listeners, in that order. The log
 * switch and the echo flag are atomics, so they can change while other threads log. A line held
 * back by the switch ends at the trace and reaches neither of the other two.
 */
#include "runtime/core/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "runtime/core/Trace.h"

namespace rt {

namespace {
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_echo{true};
std::mutex g_mutex;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Debug::Log(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(const std::string& text) {
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, const std::string& text) {
    // Warnings are held back along with info lines; only errors pass a switched-off log.
    if (level != LogLevel::Error && !g_enabled) {
        // The trace is the record of what the app did, switch or not.
        Trace::Emit("log", {{"level", LevelName(level)}, {"text", text}, {"muted", true}});
        return;
    }
    {
        // Held just for the write, so the trace and the listeners run without this lock.
        std::lock_guard lock(g_mutex);
        if (g_echo)
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
    Trace::Emit("log", {{"level", LevelName(level)}, {"text", text}});
    LogReceived().Invoke(level, text);
}

void Debug::SetLogEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Debug::LogEnabled() {
    return g_enabled;
}
void Debug::SetEchoToStderr(bool echo) {
    g_echo = echo;
}

Debug::Listeners& Debug::Listeners::operator+=(HandlerType handler) {
    std::lock_guard lock(m_mutex);
    m_delegate += std::move(handler);
    return *this;
}

Debug::Listeners& Debug::Listeners::operator-=(const HandlerType& handler) {
    std::lock_guard lock(m_mutex);
    m_delegate -= handler;
    return *this;
}

void Debug::Listeners::Invoke(LogLevel level, const std::string& text) const {
    Delegate<LogLevel, const std::string&> snapshot;
    {
        // Only the copy is made under the lock. A handler may therefore add or remove listeners
        // without deadlocking, and the change counts from the next line.
        std::lock_guard lock(m_mutex);
        snapshot = m_delegate;
    }
    snapshot.Invoke(level, text);
}

Debug::Listeners& Debug::LogReceived() {
    // Built on first use, so subscribing does not depend on the order in which global objects are
    // initialized.
    static Listeners received;
    return received;
}

}  // namespace rt

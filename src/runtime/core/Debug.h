#pragma once

#include <mutex>
#include <string>

#include "runtime/core/Delegate.h"

namespace rt {

enum class LogLevel { Info, Warning, Error };

// The platform log: lines to standard error, also raised to listeners (the
// on-screen console, the scenario trace). Info lines follow the log switch;
// errors are always written. The trace gets every line, those the switch
// held back marked "muted". Safe from any thread.
class Debug {
public:
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    static void SetLogEnabled(bool enabled);
    static bool LogEnabled();
    // Whether lines also go to standard error (off in quiet tests).
    static void SetEchoToStderr(bool echo);

    // The listeners of every written line. Adding and removing are safe from
    // any thread; listeners are called on the thread that logged, with the
    // list as it was when the line was written.
    class Listeners {
    public:
        using HandlerType = Handler<LogLevel, const std::string&>;
        Listeners& operator+=(HandlerType handler);
        Listeners& operator-=(const HandlerType& handler);
        void Invoke(LogLevel level, const std::string& text) const;

    private:
        mutable std::mutex m_mutex;
        Delegate<LogLevel, const std::string&> m_delegate;
    };
    static Listeners& LogReceived();
};

}  // namespace rt

#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace rt {

// The real-time loop's sleep while the screen stands still. While it
// exists it is LoopWake's hook: a wake from any thread ends the sleep in
// progress, or the next one when none is, so that work handed over by
// another thread is handled within a frame. A window's sleep also ends on
// input.
class IdleSleep {
public:
    enum class Kind { Window, Headless };

    explicit IdleSleep(Kind kind);
    IdleSleep(const IdleSleep&) = delete;
    IdleSleep& operator=(const IdleSleep&) = delete;
    ~IdleSleep();

    void Sleep(double seconds);

private:
    void Wake();

    Kind m_kind;
    uint32_t m_wakeEvent = 0;  // a window's own SDL event type; 0 when none
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_wakePending = false;
};

}  // namespace rt

/*
 * Puts a loop to sleep for a bounded time and lets another thread end that sleep. Wake sets a flag
 * under the mutex, then signals the condition variable and, for a window, SDL's event queue, as
 * Sleep waits on one or the other. The flag keeps a wake that comes before the sleep, which then
 * returns at once.
 */
#include "runtime/frontend/IdleSleep.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <utility>

#include "runtime/core/LoopWake.h"

namespace rt {

IdleSleep::IdleSleep(Kind kind) : m_kind(kind) {
    if (m_kind == Kind::Window) {
        const Uint32 type = SDL_RegisterEvents(1);
        // SDL_RegisterEvents returns -1 as a Uint32 when no type is left; the 0 stored then makes
        // a window sleep on the condition variable.
        m_wakeEvent = type == static_cast<Uint32>(-1) ? 0 : type;
    }
    LoopWake::SetHook([this] { Wake(); });
}

IdleSleep::~IdleSleep() {
    LoopWake::SetHook(nullptr);
}

void IdleSleep::Wake() {
    {
        std::lock_guard lock(m_mutex);
        m_wakePending = true;
    }
    m_woken.notify_all();
    if (m_wakeEvent != 0) {
        SDL_Event event{};
        event.type = m_wakeEvent;
        SDL_PushEvent(&event);
    }
}

void IdleSleep::Sleep(double seconds) {
    if (!(seconds > 0.0))
        return;
    if (m_kind == Kind::Window && m_wakeEvent != 0) {
        {
            std::lock_guard lock(m_mutex);
            if (std::exchange(m_wakePending, false))
                return;
        }
        // Ends on any event: input, or the wake pushed by another thread.
        // The event stays queued for the loop's own poll.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
        std::lock_guard lock(m_mutex);
        m_wakePending = false;
        return;
    }
    std::unique_lock lock(m_mutex);
    m_woken.wait_for(lock, std::chrono::duration<double>(seconds),
                     [this] { return m_wakePending; });
    m_wakePending = false;
}

}  // namespace rt

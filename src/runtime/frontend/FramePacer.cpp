/*
 * Sleeps out what is left of a frame's period, or of a longer idle time, measured from the frame's
 * start.
 */
#include "runtime/frontend/FramePacer.h"

#include <algorithm>

namespace rt {

FramePacer::FramePacer(Now now, Sleep sleep, double period)
    : m_now(std::move(now)), m_sleep(std::move(sleep)), m_period(period), m_frameStart(m_now()) {}

void FramePacer::EndFrame(bool shownWithVSync, double idleSeconds) {
    double now = m_now();
    double due = m_frameStart + std::max(m_period, idleSeconds);
    bool pacedByDisplay = shownWithVSync && now - m_frameStart >= m_period / 2.0;
    if (!pacedByDisplay && now < due) {
        m_sleep(due - now);
        // Oversleeping shortens the next wait; an early wake starts the next frame at once.
        m_frameStart = std::min(due, m_now());
        return;
    }
    m_frameStart = now;
}

}  // namespace rt

#pragma once

#include <functional>

namespace rt {

// Keeps frames 1/60 s apart by sleeping, so that an idle app wakes only for
// its frames. When a picture was shown with vertical sync and showing it
// already took a good part of the frame, the display paced the frame and no
// sleep is added. A frame that ran late starts the schedule afresh rather
// than rushing to catch up. An idle loop sleeps longer, until the next frame
// has something to do.
class FramePacer {
public:
    using Now = std::function<double()>;        // seconds, monotonic
    using Sleep = std::function<void(double)>;  // seconds
    static constexpr double kFramePeriod = 1.0 / 60.0;

    FramePacer(Now now, Sleep sleep, double period = kFramePeriod);

    // Call when a frame's work is done. With `idleSeconds` longer than a
    // frame, nothing is due for that long: the next frame comes then, or
    // when the sleep ends early (input woke it).
    void EndFrame(bool shownWithVSync, double idleSeconds = 0.0);
    // Call instead when the next frame should start now (the frame drew
    // nothing because its scene is changing).
    void StartNextAtOnce() { m_frameStart = m_now(); }

private:
    Now m_now;
    Sleep m_sleep;
    double m_period;
    double m_frameStart;
};

}  // namespace rt

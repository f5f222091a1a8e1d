#pragma once

#include <cstdint>

namespace rt {

// The frame clocks, read from the current world's clock source.
class Time {
public:
    // Seconds of running time since start, advanced once per frame.
    static float RunningTime();
    static double RunningTimeExact();
    // Seconds since start by the clock source, whether or not frames ran.
    static float RealtimeSinceStartup();
    // Seconds the last frame took.
    static float DeltaTime();
    static int64_t FrameCount();
};

// The local and UTC date-time as ticks of 100 ns since 0001-01-01.
class Clock {
public:
    static int64_t NowTicks();
    static int64_t UtcNowTicks();
};

}  // namespace rt

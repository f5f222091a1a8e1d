/*
 * Each read goes to the World current at that moment: frame values come from the World itself,
 * real time and dates from its clock source.
 */
#include "runtime/core/Time.h"

#include "runtime/core/World.h"

namespace rt {

float Time::RunningTime() {
    return static_cast<float>(World::Current().RunningTime());
}
// Kept as a double for comparisons: past 65,536 seconds neighbouring floats are 1/128 s apart.
double Time::RunningTimeExact() {
    return World::Current().RunningTime();
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(World::Current().Clock().RealSeconds());
}
float Time::DeltaTime() {
    return static_cast<float>(World::Current().DeltaTime());
}
int64_t Time::FrameCount() {
    return World::Current().FrameCount();
}

int64_t Clock::NowTicks() {
    const ClockSource& clock = World::Current().Clock();
    return clock.UtcTicks() + clock.LocalOffsetTicks();
}

int64_t Clock::UtcNowTicks() {
    return World::Current().Clock().UtcTicks();
}

}  // namespace rt

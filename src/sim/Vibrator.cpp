#include "sim/Vibrator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/platform/Screen.h"

namespace sim {

namespace {
// Shakes a second: quick enough to read as a buzz, slow enough to see.
constexpr double kShakeHz = 25.0;
}  // namespace

double Vibrator::Length(const std::vector<int64_t>& timings) {
    int64_t total = 0;
    for (int64_t step : timings)
        total += std::max<int64_t>(step, 0);
    return static_cast<double>(total) / 1000.0;
}

void Vibrator::Vibrate(const std::vector<int64_t>& timings, double now) {
    const double length = Length(timings);
    rt::Trace::Emit("phone", {{"vibrate", length}});
    if (length <= 0.0)
        return;
    m_start = now;
    m_end = now + length;
    rt::World::NoteRedraw();
}

void Vibrator::Tick(double now) {
    if (!Active())
        return;
    float offset = 0.0f;
    if (now >= m_end) {
        m_end = 0.0;
    } else {
        offset = kShakeUnits *
                 static_cast<float>(std::sin(2.0 * std::numbers::pi * kShakeHz * (now - m_start)));
        // Never at rest while it shakes, not even where the wave crosses 0.
        offset = offset >= 0.0f ? std::max(1.0f, offset) : std::min(-1.0f, offset);
    }
    rt::Screen::SetShakeOffset(offset);
    rt::World::NoteRedraw();
}

}  // namespace sim

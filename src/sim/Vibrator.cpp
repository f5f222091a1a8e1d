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
    m_timings = timings;
    m_start = now;
    m_end = now + length;
    rt::World::NoteRedraw();
}

bool Vibrator::OnAt(double now) const {
    double stepEnd = m_start;
    for (size_t i = 0; i < m_timings.size(); ++i) {
        stepEnd += static_cast<double>(std::max<int64_t>(m_timings[i], 0)) / 1000.0;
        if (now < stepEnd)
            return i % 2 == 1;
    }
    return false;
}

void Vibrator::Tick(double now) {
    if (!Active())
        return;
    float offset = 0.0f;
    if (now >= m_end) {
        m_end = 0.0;
    } else if (OnAt(now)) {
        offset = kShakeUnits *
                 static_cast<float>(std::sin(2.0 * std::numbers::pi * kShakeHz * (now - m_start)));
        // A whole number of units, so that the picture never rests at 0 mid-step.
        offset = offset >= 0.0f ? std::max(1.0f, offset) : std::min(-1.0f, offset);
    }
    rt::Screen::SetShakeOffset(offset);
    rt::World::NoteRedraw();
}

}  // namespace sim

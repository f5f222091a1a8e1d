#pragma once

#include <cstdint>
#include <vector>

namespace sim {

// The phone's vibration motor: a pattern of steps in milliseconds, off and
// on in turn starting with off, as an Android waveform. While a step is on
// the phone frame shakes: Tick sets rt::Screen's shake offset, back to 0
// when the pattern is over. Main thread only.
class Vibrator {
public:
    // How far the frame moves either way, in reference-canvas units.
    static constexpr float kShakeUnits = 14.0f;

    // Starts the pattern at `now` (seconds), replacing one still running.
    void Vibrate(const std::vector<int64_t>& timings, double now);
    void Tick(double now);
    // Whether the pattern is still running.
    bool Active() const { return m_end > 0.0; }
    // The pattern's whole length in seconds.
    static double Length(const std::vector<int64_t>& timings);

private:
    bool OnAt(double now) const;

    std::vector<int64_t> m_timings;
    double m_start = 0.0;
    double m_end = 0.0;
};

}  // namespace sim

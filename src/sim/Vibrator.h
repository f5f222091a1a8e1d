#pragma once

#include <cstdint>
#include <vector>

namespace sim {

// The phone's vibration motor. For the whole length of a pattern (its steps
// in milliseconds, as an Android waveform's timings) the phone's frame
// shakes: Tick sets rt::Screen's shake offset, and puts it back to 0 when
// the pattern is over. Main thread only.
class Vibrator {
public:
    // How far the frame moves either way, in reference-canvas units.
    static constexpr float kShakeUnits = 14.0f;

    // Starts the pattern at `now` (seconds), replacing one still running.
    void Vibrate(const std::vector<int64_t>& timings, double now);
    void Tick(double now);
    // Whether a pattern is still running.
    bool Active() const { return m_end > 0.0; }
    // A pattern's whole length in seconds; negative steps count as 0.
    static double Length(const std::vector<int64_t>& timings);

private:
    double m_start = 0.0;
    double m_end = 0.0;
};

}  // namespace sim

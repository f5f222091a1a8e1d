#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The frame times of a real-time run, as a phone's vitals count them: for
// each screen (the scene shown), the pictures drawn, those that took over
// 16 ms (slow) and over 700 ms (frozen), and the longest. A frame that
// drew no picture is not counted: an idle loop shows no jank.
class FrameVitals {
public:
    static constexpr double kSlowSeconds = 0.016;
    static constexpr double kFrozenSeconds = 0.7;

    struct Screen {
        std::string scene;
        int64_t frames = 0;
        int64_t slow = 0;
        int64_t frozen = 0;
        double longestSeconds = 0.0;
    };

    void Add(const std::string& scene, double seconds);
    // In the order the screens were first seen.
    const std::vector<Screen>& Screens() const { return m_screens; }
    // One "frame-vitals" trace event for each screen, then starts afresh.
    void Report();

private:
    std::vector<Screen> m_screens;
};

}  // namespace rt

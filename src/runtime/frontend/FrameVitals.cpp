/*
 * Tallies picture times per scene in a small list searched by name, until Report emits the tallies
 * as trace events and empties the list.
 */
#include "runtime/frontend/FrameVitals.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Trace.h"

namespace rt {

void FrameVitals::Add(const std::string& scene, double seconds) {
    // Few screens: a search is cheaper than a map's nodes.
    auto screen = std::find_if(m_screens.begin(), m_screens.end(),
                               [&](const Screen& s) { return s.scene == scene; });
    if (screen == m_screens.end())
        screen = m_screens.insert(m_screens.end(), Screen{scene});
    ++screen->frames;
    // Both limits are exclusive and they overlap: 0.8 s counts as slow and frozen, exactly 0.016 s
    // as neither.
    screen->slow += seconds > kSlowSeconds ? 1 : 0;
    screen->frozen += seconds > kFrozenSeconds ? 1 : 0;
    screen->longestSeconds = std::max(screen->longestSeconds, seconds);
}

void FrameVitals::Report() {
    // The longest time is rounded to a tenth of a millisecond: 0.01634 s becomes 163.4, then 163,
    // then 16.3.
    for (const Screen& screen : m_screens)
        Trace::Emit("frame-vitals",
                    {{"scene", screen.scene},
                     {"frames", screen.frames},
                     {"slow", screen.slow},
                     {"frozen", screen.frozen},
                     {"longestMs", std::round(screen.longestSeconds * 10000.0) / 10.0}});
    m_screens.clear();
}

}  // namespace rt

/*
 * Counts time as a start point plus the seconds advanced, so setting the date moves only the start
 * point.
 */
#include "runtime/core/VirtualClockSource.h"

#include <cmath>

namespace rt {

int64_t VirtualClockSource::UtcTicks() const {
    return m_utcStartTicks + static_cast<int64_t>(std::llround(m_seconds * 1e7));
}

void VirtualClockSource::SetLocalTicks(int64_t localTicks) {
    m_utcStartTicks =
        localTicks - m_offsetTicks - static_cast<int64_t>(std::llround(m_seconds * 1e7));
}

}  // namespace rt

#pragma once

#include "runtime/core/ClockSource.h"

namespace rt {

// A clock that moves only when told to. Starts at 2026-01-01 12:00 UTC with
// a zero time-zone offset unless set otherwise.
class VirtualClockSource : public ClockSource {
public:
    double RealSeconds() const override { return m_seconds; }
    int64_t UtcTicks() const override;
    int64_t LocalOffsetTicks() const override { return m_offsetTicks; }
    bool IsVirtual() const override { return true; }

    void Advance(double seconds) { m_seconds += seconds; }
    // Sets the local date-time now; later advances move it on.
    void SetLocalTicks(int64_t localTicks);
    void SetLocalOffsetTicks(int64_t offset) { m_offsetTicks = offset; }

private:
    double m_seconds = 0.0;
    int64_t m_utcStartTicks = 639028656000000000LL;  // 2026-01-01 12:00:00
    int64_t m_offsetTicks = 0;
};

}  // namespace rt

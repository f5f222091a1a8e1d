/*
 * Clock source on real time: seconds count from the object's construction, while date and offset
 * are read afresh each call.
 */
#pragma once

#include <chrono>

#include "runtime/core/ClockSource.h"

namespace rt {

class RealClockSource : public ClockSource {
public:
    RealClockSource();
    double RealSeconds() const override;
    int64_t UtcTicks() const override;
    int64_t LocalOffsetTicks() const override;
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace rt

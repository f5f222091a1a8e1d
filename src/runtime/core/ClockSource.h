#pragma once

#include <cstdint>

namespace rt {

// Where every clock of the runtime reads from: real in the app, virtual in
// tests and scenarios. Date-times are ticks of 100 ns since 0001-01-01.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Seconds since the source was made, monotonic.
    virtual double RealSeconds() const = 0;
    virtual int64_t UtcTicks() const = 0;
    // The local time zone's offset from UTC, in ticks.
    virtual int64_t LocalOffsetTicks() const = 0;
    virtual bool IsVirtual() const = 0;
};

}  // namespace rt

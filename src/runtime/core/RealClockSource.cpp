/*
 * Elapsed seconds come from the steady clock, which changes to the system's date do not move; the
 * date comes from the system clock.
 */
#include "runtime/core/RealClockSource.h"

#include <ctime>

namespace rt {

namespace {
// Ticks between 0001-01-01 and the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;
}  // namespace

RealClockSource::RealClockSource() : m_start(std::chrono::steady_clock::now()) {}

double RealClockSource::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

int64_t RealClockSource::UtcTicks() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One second after the epoch is 1,000,000,000 ns / 100 = 10,000,000 ticks.
    return kUnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

int64_t RealClockSource::LocalOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Looked up on each call, so a daylight-saving change shows. An offset of 3600 seconds gives
    // 36,000,000,000 ticks.
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace rt

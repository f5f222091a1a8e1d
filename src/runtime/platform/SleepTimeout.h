#pragma once

#include <cstdint>

namespace rt {

// Values of Screen::SleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

}  // namespace rt

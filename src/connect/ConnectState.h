#pragma once

#include <cstdint>

namespace velmora {

// The connection state; the values are the indices of the status texts.
enum class ConnectState : int32_t {
    Uncollected = 0,  // not connected
    Collecting = 1,   // a connect was requested; the timer runs
    Collected = 2,    // connected
};

}  // namespace velmora

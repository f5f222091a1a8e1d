#pragma once

#include <cstdint>

#include "util/EnumUtil.h"

namespace velmora {

// The connection state; the values are the indices of the status texts.
enum class ConnectState : int32_t {
    Uncollected = 0,  // not connected
    Collecting = 1,   // a connect was requested; the timer runs
    Collected = 2,    // connected
};

// The names the trace and the scenarios use.
template <>
struct EnumInfo<ConnectState> {
    static constexpr EnumMember<ConnectState> members[] = {
        {ConnectState::Uncollected, "Uncollected"},
        {ConnectState::Collecting, "Collecting"},
        {ConnectState::Collected, "Collected"}};
};

}  // namespace velmora

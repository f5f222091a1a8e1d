#pragma once

#include <cstdint>

#include "framework/DispatchArgs.h"

namespace velmora {

// The dispatcher's own argument: one number the message carries (for
// "UI_ShowOrHideWait": 1 shows the waiting indicator, 0 hides it).
class Param : public DispatchArgs {
public:
    Param() = default;
    explicit Param(int32_t value) : intValue(value) {}

    int32_t intValue = 0;
};

}  // namespace velmora

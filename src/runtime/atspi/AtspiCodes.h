#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/ui/AccessibleNode.h"

namespace rt {

// The accessibility tree's roles and states as the desktop's accessibility
// bus numbers them.
class AtspiCodes {
public:
    static uint32_t Role(AccessibleRole role);
    static std::string RoleName(AccessibleRole role);
    // The bus's state set: two 32-bit words of state bits.
    static std::array<uint32_t, 2> States(const AccessibleNode& node);
    // The bus's name of a state in its change events ("focused").
    static std::string StateEventName(AccessibleState state);
};

}  // namespace rt

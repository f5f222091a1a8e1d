#pragma once

#include <cstdint>

namespace velmora {

// The sign-in platform passed to the bridge's Login.
enum class PlatformDef : int32_t { GP = 1, FB = 2, GUEST = 3, PT = 4 };

}  // namespace velmora

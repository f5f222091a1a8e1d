#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/ui/AccessibleTree.h"

namespace rt {

// A rectangle on the screen in pixels, y down.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// What the accessibility bus is answered from: one tree and where each of
// its nodes shows on the screen. Made on the main thread, read on the bus's.
struct AtspiView {
    std::shared_ptr<const AccessibleTree> tree;
    std::unordered_map<uint64_t, ScreenRect> rects;
};

}  // namespace rt

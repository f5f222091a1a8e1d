#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

// A rectangle of whole screen pixels.
struct PixelBand {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rows of 0xAARRGGBB pixels; pixel (0, 0) lies on screen pixel (x, y).
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int x = 0, y = 0, width = 0, height = 0;

    uint32_t* Row(int screenY) const {
        return pixels + static_cast<ptrdiff_t>(screenY - y) * pitch - x;
    }
};

}  // namespace rt

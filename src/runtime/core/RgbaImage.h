#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Pixels in rows from the top, four bytes each: red, green, blue, alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    std::array<uint8_t, 4> At(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace rt

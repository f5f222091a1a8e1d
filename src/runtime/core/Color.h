/*
 * Holds an RGBA colour, opaque white by default, and unpacks 0xRRGGBB integers: 0xFF8000 gives red
 * 1, green about 0.502 and blue 0.
 */
#pragma once

#include <cstdint>

namespace rt {

// A colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <vector>

#include "runtime/frontend/PixelBand.h"
#include "runtime/frontend/PixelRect.h"

namespace rt {

// Draws a circle's outline on the CPU, as an anti-aliased line drawn round
// it would: opaque for all but half a pixel of its thickness, fading over
// one pixel at each edge. A software renderer shows the picture with plain
// copies of the bands round the ring, where the same outline drawn as a
// polygon costs it hundreds of blended triangles.
class RingRaster {
public:
    // The pixels of the outline's centre line at `radius` about (x, y).
    struct Ring {
        float x = 0.0f, y = 0.0f, radius = 0.0f, thickness = 0.0f;
    };
    static constexpr int kBand = 16;

    // The whole screen pixels the outline may touch, within the clip.
    static PixelBand Area(const Ring& ring, const PixelRect& clip);
    // Draws the outline in `argb` (0xAARRGGBB, its alpha scaled by each
    // pixel's cover) and gives the bands of the target drawn, each whole;
    // the rest of the target is left as it was.
    static std::vector<PixelBand> Draw(const Ring& ring, uint32_t argb, const PixelTarget& target);
};

}  // namespace rt

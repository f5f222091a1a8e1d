#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/RgbaImage.h"
#include "runtime/frontend/Affine2D.h"
#include "runtime/frontend/OpaqueCells.h"
#include "runtime/frontend/PixelBand.h"
#include "runtime/frontend/PixelRect.h"

namespace rt {

// Draws a turned sprite into an upright picture on the CPU: each pixel
// takes the texel under its centre, tinted, as a software renderer's
// triangles would. A software renderer then shows the picture with plain
// copies, which cost it far less than the triangles of the sprite's cells.
//
// Only the bands of the picture over the sprite's visible cells are drawn:
// a thin arc in a large square leaves most of it out.
class TurnedRaster {
public:
    // Red, green, blue and alpha that the texels are multiplied by.
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Tint&) const = default;
    };
    // The height of the bands, and the step of their ends.
    static constexpr int kBand = 16;

    // A sprite's texels as 0xAARRGGBB, tinted; a picture drawn again and
    // again keeps them.
    struct Texels {
        std::vector<uint32_t> argb;
        int width = 0, height = 0;
    };
    static Texels Tinted(const RgbaImage& image, Tint tint);
    // The whole screen pixels the sprite's quad touches, within the clip.
    static PixelBand Area(const Affine2D& texelToScreen, int width, int height,
                          const PixelRect& clip);

    // `texelToScreen` maps texel coordinates, (0, 0) to (width, height) of
    // the sprite, to screen pixels. Gives the bands of the target that were
    // drawn, each whole: they hold every pixel the sprite covers, and the
    // rest of the target is left as it was. None when the map has no
    // inverse or the cells are not the sprite's.
    static std::vector<PixelBand> Draw(const Texels& texels, const OpaqueCells& cells,
                                       const Affine2D& texelToScreen, const PixelTarget& target);
};

}  // namespace rt

#include "runtime/frontend/RingRaster.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// How far past the centre line the outline reaches: its half thickness
// and the half pixel of its fading edge.
float Reach(const RingRaster::Ring& ring) {
    return ring.thickness / 2.0f + 0.5f;
}

// Adds [x0, x1) of rows [y0, y1) as a band, within the target.
void AddBand(std::vector<PixelBand>& bands, int x0, int x1, int y0, int y1,
             const PixelTarget& target) {
    x0 = std::max(x0, target.x);
    x1 = std::min(x1, target.x + target.width);
    if (x0 < x1)
        bands.push_back({x0, y0, x1 - x0, y1 - y0});
}
}  // namespace

PixelBand RingRaster::Area(const Ring& ring, const PixelRect& clip) {
    const float outer = ring.radius + Reach(ring);
    const int x0 = static_cast<int>(std::floor(std::max(ring.x - outer, clip.x)));
    const int y0 = static_cast<int>(std::floor(std::max(ring.y - outer, clip.y)));
    const int x1 = static_cast<int>(std::ceil(std::min(ring.x + outer, clip.x + clip.width)));
    const int y1 = static_cast<int>(std::ceil(std::min(ring.y + outer, clip.y + clip.height)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

std::vector<PixelBand> RingRaster::Draw(const Ring& ring, uint32_t argb,
                                        const PixelTarget& target) {
    std::vector<PixelBand> bands;
    const float reach = Reach(ring);
    if (!(ring.radius > 0.0f) || !(ring.thickness > 0.0f) || target.width <= 0 ||
        target.height <= 0)
        return bands;
    // A pixel of margin past both edges keeps the bands clear of rounding.
    const float outer = ring.radius + reach + 1.0f;
    const float inner = std::max(0.0f, ring.radius - reach - 1.0f);
    for (int y0 = target.y; y0 < target.y + target.height; y0 += kBand) {
        const int y1 = std::min(y0 + kBand, target.y + target.height);
        // The rows' centres nearest to and farthest from the ring's centre.
        const float top = static_cast<float>(y0) + 0.5f - ring.y;
        const float bottom = static_cast<float>(y1) - 0.5f - ring.y;
        const float nearest =
            top <= 0.0f && bottom >= 0.0f ? 0.0f : std::min(std::abs(top), std::abs(bottom));
        const float farthest = std::max(std::abs(top), std::abs(bottom));
        if (nearest >= outer)
            continue;
        const float wide = std::sqrt(outer * outer - nearest * nearest);
        const int left = static_cast<int>(std::floor(ring.x - wide));
        const int right = static_cast<int>(std::ceil(ring.x + wide));
        if (farthest < inner) {
            // Every row of the band crosses the hole: the two sides apart.
            const float hole = std::sqrt(inner * inner - farthest * farthest);
            const int holeLeft = static_cast<int>(std::ceil(ring.x - hole));
            const int holeRight = static_cast<int>(std::floor(ring.x + hole));
            if (holeLeft < holeRight) {
                AddBand(bands, left, holeLeft, y0, y1, target);
                AddBand(bands, holeRight, right, y0, y1, target);
                continue;
            }
        }
        AddBand(bands, left, right, y0, y1, target);
    }

    const float alpha = static_cast<float>(argb >> 24);
    const uint32_t rgb = argb & 0x00FFFFFFu;
    for (const PixelBand& band : bands)
        for (int y = band.y; y < band.y + band.height; ++y) {
            uint32_t* out = target.Row(y);
            const float dy = static_cast<float>(y) + 0.5f - ring.y;
            for (int x = band.x; x < band.x + band.width; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - ring.x;
                const float off = std::abs(std::sqrt(dx * dx + dy * dy) - ring.radius);
                const float cover = std::clamp(reach - off, 0.0f, 1.0f);
                const uint32_t a = static_cast<uint32_t>(alpha * cover + 0.5f);
                out[x] = a == 0 ? 0u : a << 24 | rgb;
            }
        }
    return bands;
}

}  // namespace rt

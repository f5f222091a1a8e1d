/*
 * Draws a sprite through an affine transform straight into 32-bit pixels on the CPU. Tinted packs
 * the picture's bytes into texels for one tint; Draw inverts the transform, lets Bands find the
 * parts of the target that visible cells reach, and takes for each pixel centre there the texel it
 * falls in. Bands are written whole, with zero where the sprite is not, and pixels outside the
 * returned bands keep what they held. Area gives the pixel rectangle of the turned sprite within a
 * clip.
 */
#include "runtime/frontend/TurnedRaster.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt {

namespace {
// Pixels of the target, from its corner.
struct Box {
    int x0, y0, x1, y1;
};

// The target pixels around a cell's texels: every pixel whose centre lies
// in the cell's quad.
std::optional<Box> CellBox(const OpaqueCells::Texels& t, const Affine2D& texelToScreen,
                           const PixelTarget& target) {
    const PixelRect quad =
        texelToScreen.Box({static_cast<float>(t.x0), static_cast<float>(t.y0),
                           static_cast<float>(t.x1 - t.x0), static_cast<float>(t.y1 - t.y0)});
    const float lowX = quad.x, lowY = quad.y;
    const float highX = quad.x + quad.width, highY = quad.y + quad.height;
    // The box is relative to the target's corner, with x1 and y1 exclusive: a quad from 10.3 to
    // 14.2 in a target starting at 8 gives 2 to 7.
    Box box{std::max(0, static_cast<int>(std::floor(lowX)) - target.x),
            std::max(0, static_cast<int>(std::floor(lowY)) - target.y),
            std::min(target.width, static_cast<int>(std::ceil(highX)) - target.x),
            std::min(target.height, static_cast<int>(std::ceil(highY)) - target.y)};
    if (box.x0 >= box.x1 || box.y0 >= box.y1)
        return std::nullopt;
    return box;
}

// The bands of the target that the visible cells reach: rows kBand high,
// cut into runs of kBand-wide steps; a row the sprite crosses twice (a
// ring's two sides) keeps two.
std::vector<PixelBand> Bands(const OpaqueCells& cells, const Affine2D& texelToScreen,
                             const PixelTarget& target) {
    constexpr int kBand = TurnedRaster::kBand;
    // Rounded up, so that a partial band at the bottom or right edge counts too.
    const int rows = (target.height + kBand - 1) / kBand;
    const int steps = (target.width + kBand - 1) / kBand;
    std::vector<uint8_t> reached(static_cast<size_t>(rows) * steps, 0);
    for (int row = 0; row < OpaqueCells::kGrid; ++row)
        for (int column = 0; column < OpaqueCells::kGrid; ++column) {
            const OpaqueCells::Texels& t = cells.At(column, row);
            if (t.Empty())
                continue;
            // The last pixel is one before the exclusive end, so a box that stops right on a
            // band's edge does not mark the next band.
            if (const std::optional<Box> box = CellBox(t, texelToScreen, target))
                for (int r = box->y0 / kBand; r <= (box->y1 - 1) / kBand; ++r)
                    std::fill(reached.begin() + r * steps + box->x0 / kBand,
                              reached.begin() + r * steps + (box->x1 - 1) / kBand + 1, 1);
        }
    std::vector<PixelBand> bands;
    for (int row = 0; row < rows; ++row)
        for (int step = 0; step < steps;) {
            if (!reached[row * steps + step]) {
                ++step;
                continue;
            }
            int end = step;
            // Neighbouring steps join into one run, so the bands never overlap and no pixel is
            // drawn twice.
            while (end < steps && reached[row * steps + end])
                ++end;
            const int x0 = step * kBand, y0 = row * kBand;
            bands.push_back({target.x + x0, target.y + y0, std::min(target.width, end * kBand) - x0,
                             std::min(target.height, y0 + kBand) - y0});
            step = end;
        }
    return bands;
}

// Narrows [x0, x1) to the pixels whose centres' coordinate, `slope` * cx
// + `offset`, may lie in [0, size); the exact test follows.
void Narrow(float slope, float offset, float size, int& x0, int& x1) {
    // The coordinate hardly changes along such a row and the division would blow up, so the range
    // stays as it is and the test per pixel decides.
    if (std::abs(slope) < 1e-6f)
        return;
    // With slope 0.5, offset -10 and size 32 the crossings are 20 and 84, and the margin widens
    // them to 18 and 86. A negative slope gives them in reverse order, hence the swap.
    float from = -offset / slope, to = (size - offset) / slope;
    if (from > to)
        std::swap(from, to);
    // Truncation toward zero is at most one off the floor; two of margin cover it.
    x0 = std::max(x0, static_cast<int>(from) - 2);
    x1 = std::min(x1, static_cast<int>(to) + 2);
}
}  // namespace

PixelBand TurnedRaster::Area(const Affine2D& texelToScreen, int width, int height,
                             const PixelRect& clip) {
    const PixelRect quad =
        texelToScreen.Box({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    const glm::vec2 low = quad.Min(), high = quad.Max();
    const int x0 = static_cast<int>(std::floor(std::max(low.x, clip.x)));
    const int y0 = static_cast<int>(std::floor(std::max(low.y, clip.y)));
    const int x1 = static_cast<int>(std::ceil(std::min(high.x, clip.x + clip.width)));
    const int y1 = static_cast<int>(std::ceil(std::min(high.y, clip.y + clip.height)));
    // A sprite wholly outside the clip gets a size of zero, not a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

TurnedRaster::Texels TurnedRaster::Tinted(const RgbaImage& image, Tint tint) {
    Texels texels{{}, image.width, image.height};
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // The loop reads four bytes for each texel by index, so a picture whose byte count does not
    // match its size gives no texels.
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count * 4)
        return {};
    texels.argb.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        // As a renderer's colour modulation rounds: down.
        const uint32_t a = p[3] * tint.a / 255u;
        const uint32_t r = p[0] * tint.r / 255u, g = p[1] * tint.g / 255u;
        const uint32_t b = p[2] * tint.b / 255u;
        // Alpha that rounds down to 0 clears the whole texel, making it the same zero that Draw
        // writes outside the sprite. The colours are not multiplied by alpha.
        texels.argb[i] = a == 0 ? 0 : a << 24 | r << 16 | g << 8 | b;
    }
    return texels;
}

std::vector<PixelBand> TurnedRaster::Draw(const Texels& texels, const OpaqueCells& cells,
                                          const Affine2D& texelToScreen,
                                          const PixelTarget& target) {
    const std::optional<Affine2D> toTexel = texelToScreen.Inverse();
    // Cells of another picture size would mark the wrong bands. On a mismatch the target is left
    // untouched and no band is returned.
    if (!toTexel || target.width <= 0 || target.height <= 0 || cells.Width() != texels.width ||
        cells.Height() != texels.height || texels.width <= 0 || texels.height <= 0 ||
        texels.argb.size() != static_cast<size_t>(texels.width) * texels.height)
        return {};
    std::vector<PixelBand> bands = Bands(cells, texelToScreen, target);
    const Affine2D& m = *toTexel;
    const float width = static_cast<float>(texels.width);
    const float height = static_cast<float>(texels.height);
    for (const PixelBand& band : bands)
        for (int y = band.y; y < band.y + band.height; ++y) {
            // Bands are in screen coordinates, so the target's corner is taken off here and out[x]
            // can be indexed by screen x. The pitch counts pixels, not bytes.
            uint32_t* out =
                target.pixels + static_cast<ptrdiff_t>(y - target.y) * target.pitch - target.x;
            const float cy = static_cast<float>(y) + 0.5f;
            // The part of the inverse transform that stays the same along a row, worked out once
            // for it.
            const float rowU = m.c * cy + m.tx, rowV = m.d * cy + m.ty;
            const int end = band.x + band.width;
            int x0 = band.x, x1 = end;
            // Narrow works with whole x, so half a slope moves the offset to the pixel's centre: a
            // * (x + 0.5) + rowU.
            Narrow(m.a, rowU + 0.5f * m.a, width, x0, x1);
            Narrow(m.b, rowV + 0.5f * m.b, height, x0, x1);
            // A row that misses the sprite can leave x0 beyond the band or x1 below x0. Clamped in
            // this order, the two fills and the loop between them write each pixel of the row
            // exactly once.
            x0 = std::clamp(x0, band.x, end);
            x1 = std::clamp(x1, x0, end);
            std::fill(out + band.x, out + x0, 0u);
            for (int x = x0; x < x1; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float u = m.a * cx + rowU, v = m.b * cx + rowV;
                // Tested before the casts, as -0.3 would truncate to 0 and smear the edge texel
                // outwards.
                out[x] =
                    u >= 0.0f && u < width && v >= 0.0f && v < height
                        ? texels
                              .argb[static_cast<size_t>(v) * texels.width + static_cast<size_t>(u)]
                        : 0u;
            }
            std::fill(out + x1, out + end, 0u);
        }
    return bands;
}

}  // namespace rt

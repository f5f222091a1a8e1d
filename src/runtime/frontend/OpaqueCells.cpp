/*
 * Scans the image's alpha once and records, for each grid cell, the box of texels worth drawing. A
 * last pass over the cells sets the flag that tells whether drawing by boxes spares anything.
 */
#include "runtime/frontend/OpaqueCells.h"

#include <algorithm>
#include <cstddef>

namespace rt {

OpaqueCells::OpaqueCells(const RgbaImage& image)
    : m_cells(kGrid * kGrid), m_width(image.width), m_height(image.height) {
    // Below 32 texels a side, some cells would span none. Such an image gets empty boxes, size
    // zero and a false Trims().
    if (image.width < kGrid || image.height < kGrid) {
        m_cells.assign(kGrid * kGrid, Texels{});
        m_width = m_height = 0;
        return;
    }
    // Cell c spans texels [c * size / kGrid, (c + 1) * size / kGrid).
    auto start = [](int c, int size) { return c * size / kGrid; };
    auto cellOf = [](int texel, int size) { return texel * kGrid / size; };
    // Each visible texel widens the boxes of its own and its neighbours'
    // positions, within their cells.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] == 0)
                continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1); ++nx) {
                    // In a 64x64 image a cell spans two texels: a visible texel at x = 3 marks 2
                    // to 4, giving column 1 the range [2, 4) and column 2 [4, 5).
                    Texels& t = m_cells[cellOf(ny, image.height) * kGrid + cellOf(nx, image.width)];
                    // The first texel replaces the default box, whose zeros would otherwise hold
                    // x0 and y0 at 0.
                    if (t.Empty()) {
                        t = {nx, ny, nx + 1, ny + 1};
                        continue;
                    }
                    t = {std::min(t.x0, nx), std::min(t.y0, ny), std::max(t.x1, nx + 1),
                         std::max(t.y1, ny + 1)};
                }
        }
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const Texels& t = At(column, row);
            const bool full =
                t.x0 == start(column, image.width) && t.x1 == start(column + 1, image.width) &&
                t.y0 == start(row, image.height) && t.y1 == start(row + 1, image.height);
            m_trims = m_trims || !full;
        }
}

}  // namespace rt

#pragma once

#include <vector>

#include "runtime/core/RgbaImage.h"

namespace rt {

// Which cells of a sprite, cut into an even grid, hold any pixel that is
// not wholly transparent, and the box of those pixels in each. A sprite
// turned through an angle is drawn as triangles, and a software renderer
// blends each triangle over its whole bounding box: drawing only these
// boxes spares it the empty parts (a thin arc in a large square). A box
// also holds its pixels' neighbours, so that a filtering renderer samples
// the same pixels at its edges.
class OpaqueCells {
public:
    static constexpr int kGrid = 32;
    // Texels from (x0, y0) up to, not including, (x1, y1); empty when x1 <= x0.
    struct Texels {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };

    OpaqueCells() = default;
    explicit OpaqueCells(const RgbaImage& image);

    // Whether leaving cells out spares anything: some cell is empty or not full.
    bool Trims() const { return m_trims; }
    const Texels& At(int column, int row) const { return m_cells[row * kGrid + column]; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    std::vector<Texels> m_cells;
    int m_width = 0, m_height = 0;
    bool m_trims = false;
};

}  // namespace rt

#pragma once

#include <vector>

#include "runtime/core/RgbaImage.h"

namespace rt {

// Which cells of a sprite, cut into an even grid, hold any pixel that is
// not wholly transparent. A sprite turned through an angle is drawn as
// triangles, and a software renderer blends each triangle over its whole
// bounding box: drawing only these cells spares it the empty parts (a thin
// arc in a large square). A cell also holds its border texels' neighbours,
// so that a filtering renderer samples the same pixels at its edges.
class OpaqueCells {
public:
    static constexpr int kGrid = 16;

    OpaqueCells() = default;
    explicit OpaqueCells(const RgbaImage& image);

    bool Kept(int column, int row) const { return m_kept[row * kGrid + column]; }
    // Whether leaving cells out spares anything: some cell is empty.
    bool Trims() const { return m_trims; }

private:
    std::vector<bool> m_kept = std::vector<bool>(kGrid * kGrid, true);
    bool m_trims = false;
};

}  // namespace rt

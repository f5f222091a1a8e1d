#include "runtime/frontend/OpaqueCells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Cells = rt::OpaqueCells;

// A clear square, `size` texels a side, with the given texels opaque.
rt::RgbaImage Clear(int size, const std::vector<std::pair<int, int>>& opaque) {
    rt::RgbaImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    for (auto [x, y] : opaque)
        image.pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] = 255;
    return image;
}

int KeptCells(const Cells& cells) {
    int kept = 0;
    for (int row = 0; row < Cells::kGrid; ++row)
        for (int column = 0; column < Cells::kGrid; ++column)
            kept += cells.At(column, row).Empty() ? 0 : 1;
    return kept;
}

TEST(OpaqueCells, AVisibleTexelKeepsItsBoxWithItsNeighboursInTheirCells) {
    const int size = Cells::kGrid * 4;  // four texels a cell
    // Inside its cell: one box of it and its eight neighbours.
    Cells middle(Clear(size, {{9, 9}}));
    EXPECT_TRUE(middle.Trims());
    EXPECT_EQ(KeptCells(middle), 1);
    const Cells::Texels& box = middle.At(2, 2);
    EXPECT_EQ(box.x0, 8);
    EXPECT_EQ(box.y0, 8);
    EXPECT_EQ(box.x1, 11);
    EXPECT_EQ(box.y1, 11);

    // On a cell's last column: the next cell samples it too.
    Cells edge(Clear(size, {{7, 5}}));
    EXPECT_EQ(KeptCells(edge), 2);
    EXPECT_EQ(edge.At(1, 1).x0, 6);
    EXPECT_EQ(edge.At(1, 1).x1, 8);
    EXPECT_EQ(edge.At(2, 1).x0, 8);
    EXPECT_EQ(edge.At(2, 1).x1, 9);
    EXPECT_EQ(edge.At(2, 1).y0, 4);
    EXPECT_EQ(edge.At(2, 1).y1, 7);

    // At the image's corner the box stops at its edge.
    Cells corner(Clear(size, {{0, 0}}));
    EXPECT_EQ(corner.At(0, 0).x0, 0);
    EXPECT_EQ(corner.At(0, 0).y0, 0);
    EXPECT_EQ(corner.At(0, 0).x1, 2);
}

TEST(OpaqueCells, NothingToTrimInAFullOrATooSmallImage) {
    const int size = Cells::kGrid * 2;
    rt::RgbaImage full{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 1)};
    Cells whole(full);
    EXPECT_FALSE(whole.Trims());
    EXPECT_EQ(KeptCells(whole), Cells::kGrid * Cells::kGrid);
    // Fewer texels than cells: no grid at all.
    EXPECT_FALSE(Cells(Clear(Cells::kGrid - 1, {{0, 0}})).Trims());
    // Wholly clear: every cell left out.
    Cells clear(Clear(size, {}));
    EXPECT_TRUE(clear.Trims());
    EXPECT_EQ(KeptCells(clear), 0);
}

}  // namespace

/*
 * Lays five cells out in a two-column grid and checks the positions and the height by hand-worked
 * numbers, then again with some and with all of the cells hidden. The grid works during a frame,
 * so each change is followed by one before anything is read.
 */
#include "scenes/RowGrid.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using velmora::RowGrid;

// Two columns of 100 x 50 cells, 10 apart, with 5 of padding, over five
// children.
class RowGridTest : public testing::Test {
protected:
    RowGridTest() {
        auto& object = rt::GameObject::Create("Grid");
        gridRect = &object.AddComponent<rt::RectTransform>();
        // Anchored along the top edge with the pivot at the top, the grid grows downwards, which
        // is why the y positions are negative.
        gridRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        gridRect->SetPivot({0.5f, 1.0f});
        grid = &object.AddComponent<RowGrid>();
        grid->columns = 2;
        grid->cellSize = {100.0f, 50.0f};
        grid->spacing = {10.0f, 10.0f};
        grid->padding = 5.0f;
        for (int i = 0; i < 5; ++i) {
            auto& child = rt::GameObject::Create("Cell", &object);
            child.AddComponent<rt::RectTransform>();
            cells.push_back(&child);
        }
        test.Frames(1);
    }
    glm::vec2 At(int i) const {
        return cells[i]->GetComponent<rt::RectTransform>()->AnchoredPosition();
    }

    testing_support::TestWorld test;
    rt::RectTransform* gridRect = nullptr;
    RowGrid* grid = nullptr;
    std::vector<rt::GameObject*> cells;
};

TEST_F(RowGridTest, ShownChildrenFillTheCellsInOrderAndTheGridFitsThem) {
    EXPECT_EQ(At(0), glm::vec2(5.0f, -5.0f));
    EXPECT_EQ(At(1), glm::vec2(115.0f, -5.0f));
    // Cell 4 is in column 0 of row 2: x is the padding, 5, and y is 5 + 2 * (50 + 10) = 125 down.
    // Three rows give a height of 3 * 60, less the gap after the last row, plus padding at both
    // ends: 180.
    EXPECT_EQ(At(4), glm::vec2(5.0f, -125.0f));
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().y, 3 * 60.0f - 10.0f + 10.0f);

    cells[1]->SetActive(false);
    cells[2]->SetActive(false);
    test.Frames(1);
    EXPECT_EQ(At(3), glm::vec2(115.0f, -5.0f)) << "a hidden child takes no cell";
    // With cells 1 and 2 hidden, cell 4 becomes the third one shown and moves up to row 1, 5 + 60
    // = 65 down.
    EXPECT_EQ(At(4), glm::vec2(5.0f, -65.0f));
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().y, 2 * 60.0f - 10.0f + 10.0f);

    for (auto* cell : cells)
        cell->SetActive(false);
    test.Frames(1);
    // The row formula would give 0 * 60 - 10 + 10 = 0 here, so a grid with no rows must not take
    // off a gap.
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().y, 10.0f) << "only the padding is left";
}

}  // namespace

#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "connect/RowCells.h"

namespace velmora {

// Lays the shown children of its object out in a grid, left to right and
// top to bottom from the top-left corner, and sets its own height to fit
// them, so that a scroll view knows how far it reaches. Hidden children
// take no cell. It lays out again whenever the children or which of them
// are shown change (rows are added when the list first opens and hidden by
// a search), and when it is shown; a list that places its rows itself
// (RowCells) turns that off.
class RowGrid : public RowCells {
public:
    int columns = 1;
    glm::vec2 cellSize{400.0f, 120.0f};
    glm::vec2 spacing{20.0f, 20.0f};
    // Room around the cells, inside the grid's rectangle (a focus ring's).
    float padding = 0.0f;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Places the shown children now, in their order.
    void Arrange();

    size_t CellsPerLine() const override;
    float LinePitch() const override { return cellSize.y + spacing.y; }
    float Inset() const override { return padding; }
    void PlaceInCell(rt::GameObject& row, size_t cell) override;
    void FitCells(size_t cells) override;

private:
    // Whether a child was shown or hidden since the last Arrange.
    bool ShownChanged() const;
    void Place(rt::GameObject& row, size_t cell);
    void FitHeight(size_t cells);

    std::vector<bool> m_arranged;
    bool m_placedByOwner = false;
};

}  // namespace velmora

/*
 * Computes a row's position from its cell number alone, so a row can be placed without its
 * neighbours. By itself the grid checks its children every frame and arranges them again on a
 * change. The first call of PlaceInCell or FitCells ends that for good, and the owner then has to
 * place the rows and set the height.
 */
#include "scenes/RowGrid.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

void RowGrid::OnEnable() {
    if (!m_placedByOwner)
        Arrange();
}

void RowGrid::Start() {
    if (!m_placedByOwner)
        Arrange();
}

void RowGrid::Update() {
    if (!m_placedByOwner && ShownChanged())
        Arrange();
}

bool RowGrid::ShownChanged() const {
    const auto& children = GameObject().Children();
    if (children.size() != m_arranged.size())
        return true;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->ActiveSelf() != m_arranged[i])
            return true;
    return false;
}

size_t RowGrid::CellsPerLine() const {
    // At least 1, since Place and FitHeight divide by it.
    return static_cast<size_t>(std::max(1, columns));
}

void RowGrid::Arrange() {
    const auto& children = GameObject().Children();
    size_t placed = 0;
    for (rt::GameObject* child : children) {
        // A child without a rectangle takes no cell, yet it is recorded below, as ShownChanged
        // compares the children by index.
        if (!child->GetComponent<rt::RectTransform>() || !child->ActiveSelf())
            continue;
        Place(*child, placed++);
    }
    FitHeight(placed);
    m_arranged.clear();
    for (const rt::GameObject* child : children)
        m_arranged.push_back(child->ActiveSelf());
}

void RowGrid::PlaceInCell(rt::GameObject& row, size_t cell) {
    m_placedByOwner = true;
    Place(row, cell);
}

void RowGrid::FitCells(size_t cells) {
    m_placedByOwner = true;
    FitHeight(cells);
}

void RowGrid::Place(rt::GameObject& row, size_t cell) {
    auto* rect = row.GetComponent<rt::RectTransform>();
    if (!rect)
        return;
    const size_t perLine = CellsPerLine();
    const auto column = static_cast<float>(cell % perLine);
    const auto line = static_cast<float>(cell / perLine);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta(cellSize);
    rect->SetAnchoredPosition(
        {padding + column * (cellSize.x + spacing.x), -padding - line * LinePitch()});
}

void RowGrid::FitHeight(size_t cells) {
    auto* own = GameObject().GetComponent<rt::RectTransform>();
    if (!own)
        return;
    const size_t perLine = CellsPerLine();
    // Rounds up, so 5 cells in 2 columns make 3 lines. The last line needs no gap below it: 3 *
    // 150 - 18 = 432, and 456 with the padding.
    const size_t lines = (cells + perLine - 1) / perLine;
    const float height = lines == 0 ? 0.0f : static_cast<float>(lines) * LinePitch() - spacing.y;
    own->SetSizeDelta({own->SizeDelta().x, height + 2.0f * padding});
}

}  // namespace velmora

#pragma once

#include <cstddef>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"

namespace velmora {

// A container that lays its rows out in cells of equal size, left to right
// and top to bottom, and can place a row in any cell: what a list needs
// that keeps rows only for the records in sight and moves them to where
// their records stand. Once a row is placed by hand, the container leaves
// the placing to its owner, and its height is what FitCells last made it.
class RowCells : public rt::Component {
public:
    virtual size_t CellsPerLine() const = 0;
    // Canvas units from the top of one line of cells to the next.
    virtual float LinePitch() const = 0;
    // Canvas units from the container's top to its first line.
    virtual float Inset() const = 0;
    // Places the row, a child of the container, in the cell (0 is the first).
    virtual void PlaceInCell(rt::GameObject& row, size_t cell) = 0;
    // Makes the container as tall as this many cells need.
    virtual void FitCells(size_t cells) = 0;
};

}  // namespace velmora

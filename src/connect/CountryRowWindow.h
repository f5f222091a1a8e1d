#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "connect/CountryListModel.h"
#include "connect/RowCells.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/ScrollRect.h"

namespace velmora {

class SelectCountryItem;

// The rows of a long country list: only as many as the scroll view shows,
// with a line of cells more above and below, each bound to the matching
// record whose cell it stands in and rebound as the list scrolls. The
// container is as tall as every matching record's cell, so the scroll view
// moves as over a full list. A row keeps its record while the record stays
// in the window, and the row of the focused record stays bound wherever it
// scrolls, so focus, mark and a screen reader's place stay with the record.
// The first and the last match keep a row as well, out of sight but there
// for Home and End. The rows are the container's children in the order of
// their cells.
class CountryRowWindow {
public:
    // Makes one more row under the container, listening as the list's rows
    // do; null when the template cannot make one.
    using MakeRow = std::function<SelectCountryItem*()>;

    CountryRowWindow(const CountryListModel& model, rt::ScrollRect& scroll, RowCells& cells,
                     MakeRow makeRow);

    // Binds the rows to the records in sight at the scroll view's position,
    // after a scroll or a change of the matches or of the mark. Does nothing
    // when called from inside itself (it may move the scroll view).
    void Bind();
    // The row bound to the record, or null.
    SelectCountryItem* RowOf(size_t record) const;
    // Scrolls the least that shows the matching record at this position
    // wholly, and returns its row; null when there is no such position.
    SelectCountryItem* Reveal(size_t position);
    // The bound rows, in the order of their cells.
    std::vector<SelectCountryItem*> Rows() const;

private:
    struct Slot {
        rt::Ref<SelectCountryItem> item;
        size_t record = CountryListModel::npos;
    };
    // The record of the focused row, if a row of this list has the focus.
    size_t FocusedRecord() const;
    // Frees the slot; its row stays as it is until it is bound again or
    // found left over.
    void Unbind(Slot& slot);
    // Makes the rows the container's children in the order of their cells.
    void Order();

    const CountryListModel& m_model;
    rt::Ref<rt::ScrollRect> m_scroll;
    rt::Ref<RowCells> m_cells;
    MakeRow m_makeRow;
    std::vector<Slot> m_slots;
    bool m_binding = false;
};

}  // namespace velmora

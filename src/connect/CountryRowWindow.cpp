#include "connect/CountryRowWindow.h"

#include <algorithm>
#include <cmath>

#include "connect/SelectCountryItem.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

namespace {
constexpr size_t npos = CountryListModel::npos;
// Lines bound beyond the view at each end: the keyboard steps onto them
// (and the view follows) before it reaches a cell without a row.
constexpr long kMarginLines = 1;
}  // namespace

CountryRowWindow::CountryRowWindow(const CountryListModel& model, rt::ScrollRect& scroll,
                                   RowCells& cells, MakeRow makeRow)
    : m_model(model), m_scroll(scroll), m_cells(cells), m_makeRow(std::move(makeRow)) {}

size_t CountryRowWindow::FocusedRecord() const {
    rt::Component* focused = rt::Focus::Instance().Current();
    if (!focused)
        return npos;
    for (const Slot& slot : m_slots)
        if (const SelectCountryItem* item = slot.item.Get();
            item && &item->GameObject() == &focused->GameObject())
            return slot.record;
    return npos;
}

void CountryRowWindow::Bind() {
    rt::ScrollRect* scroll = m_scroll.Get();
    RowCells* cells = m_cells.Get();
    if (m_binding || !scroll || !cells)
        return;
    m_binding = true;
    const std::vector<size_t>& matches = m_model.Matches();
    cells->FitCells(matches.size());
    if (scroll->Position() > scroll->MaxPosition())
        scroll->SetPosition(scroll->MaxPosition());

    const auto perLine = static_cast<long>(std::max<size_t>(1, cells->CellsPerLine()));
    const float pitch = std::max(1.0f, cells->LinePitch());
    const float top = scroll->Position() - cells->Inset();
    const long firstLine = std::max(0L, static_cast<long>(std::floor(top / pitch)) - kMarginLines);
    const long endLine =
        static_cast<long>(std::ceil((top + scroll->ViewHeight()) / pitch)) + kMarginLines;
    const size_t first = std::min(matches.size(), static_cast<size_t>(firstLine * perLine));
    const size_t end =
        std::clamp(static_cast<size_t>(std::max(0L, endLine * perLine)), first, matches.size());
    const size_t focusedPosition = m_model.PositionOf(FocusedRecord());
    // The first and last matches keep a row too, the first and the last
    // child, so that Home and End reach the ends of the list, not of the window.
    const size_t firstPosition = matches.empty() ? npos : 0;
    const size_t lastPosition = matches.empty() ? npos : matches.size() - 1;
    auto wanted = [&](size_t position) {
        return position != npos &&
               ((position >= first && position < end) || position == focusedPosition ||
                position == firstPosition || position == lastPosition);
    };

    // Rows whose record stays keep it; the others take the records that
    // came into the window.
    std::vector<bool> held(end - first, false);
    std::vector<size_t> free;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        const size_t position = m_model.PositionOf(slot.record);
        if (slot.item && wanted(position)) {
            if (position >= first && position < end)
                held[position - first] = true;
        } else {
            Unbind(slot);
            if (slot.item)
                free.push_back(i);
        }
    }
    auto bindTo = [&](size_t position) {
        if (free.empty()) {
            SelectCountryItem* made = m_makeRow ? m_makeRow() : nullptr;
            if (!made)
                return;
            free.push_back(m_slots.size());
            m_slots.push_back({made, npos});
        }
        Slot& slot = m_slots[free.back()];
        free.pop_back();
        slot.record = matches[position];
        slot.item->SetInfo(m_model.Record(slot.record));
    };
    for (size_t position = first; position < end; ++position)
        if (!held[position - first])
            bindTo(position);
    for (size_t edge : {firstPosition, lastPosition})
        if (edge != npos && !RowOf(matches[edge]))
            bindTo(edge);
    // Only rows left over go out of sight: a row rebound stays active.
    for (size_t i : free)
        if (SelectCountryItem* item = m_slots[i].item.Get();
            item && item->GameObject().ActiveSelf())
            item->GameObject().SetActive(false);

    for (Slot& slot : m_slots) {
        SelectCountryItem* item = slot.item.Get();
        if (!item || slot.record == npos)
            continue;
        item->SetMarked(slot.record == m_model.Marked());
        cells->PlaceInCell(item->GameObject(), m_model.PositionOf(slot.record));
        if (!item->GameObject().ActiveSelf())
            item->GameObject().SetActive(true);
    }
    Order();
    m_binding = false;
}

void CountryRowWindow::Unbind(Slot& slot) {
    slot.record = npos;
    if (SelectCountryItem* item = slot.item.Get())
        item->SetMarked(false);
}

void CountryRowWindow::Order() {
    // Unbound rows go last; Tab and Home and End walk the rows in this order.
    std::vector<Slot*> order;
    for (Slot& slot : m_slots)
        if (slot.item)
            order.push_back(&slot);
    std::stable_sort(order.begin(), order.end(), [this](const Slot* a, const Slot* b) {
        return m_model.PositionOf(a->record) < m_model.PositionOf(b->record);
    });
    rt::GameObject* container = &m_cells->GameObject();
    const auto& children = container->Children();
    bool inOrder = children.size() == order.size();
    for (size_t i = 0; inOrder && i < order.size(); ++i)
        inOrder = children[i] == &order[i]->item->GameObject();
    if (inOrder)
        return;
    // Placing a child under its parent again puts it last.
    for (Slot* slot : order)
        slot->item->GameObject().SetParent(container);
}

SelectCountryItem* CountryRowWindow::RowOf(size_t record) const {
    if (record == npos)
        return nullptr;
    for (const Slot& slot : m_slots)
        if (slot.record == record)
            return slot.item.Get();
    return nullptr;
}

SelectCountryItem* CountryRowWindow::Reveal(size_t position) {
    rt::ScrollRect* scroll = m_scroll.Get();
    RowCells* cells = m_cells.Get();
    const std::vector<size_t>& matches = m_model.Matches();
    if (!scroll || !cells || position >= matches.size())
        return nullptr;
    SelectCountryItem* row = RowOf(matches[position]);
    if (!row) {
        // Its line to the top first, which binds it; the exact reveal follows.
        const size_t line = position / std::max<size_t>(1, cells->CellsPerLine());
        scroll->SetPosition(static_cast<float>(line) * cells->LinePitch());
        Bind();
        row = RowOf(matches[position]);
    }
    if (!row)
        return nullptr;
    if (const auto* rect = row->GameObject().GetComponent<rt::RectTransform>())
        scroll->Reveal(*rect);
    Bind();
    return RowOf(matches[position]);
}

std::vector<SelectCountryItem*> CountryRowWindow::Rows() const {
    std::vector<SelectCountryItem*> rows;
    for (rt::GameObject* child : m_cells->GameObject().Children())
        for (const Slot& slot : m_slots)
            if (slot.record != npos && slot.item && &slot.item->GameObject() == child)
                rows.push_back(slot.item.Get());
    return rows;
}

}  // namespace velmora

/*
 * Runs a searchable pop-up list over one model that holds the records, the matches and the mark.
 * Start loads the model, then shows it either with a row per record in m_rows or through a
 * CountryRowWindow that rebinds fewer rows. Search and mark changes go to the model first and are
 * then carried to the rows, by SetActive and SetMarked or by the window's Bind. Scrolling to the
 * marked row waits for Update, requested through m_revealPending.
 */
#include "connect/SelectCountryPanel.h"

#include <utility>

#include "connect/ConnectInfoPanel.h"
#include "connect/RowCells.h"
#include "connect/SelectCountryItem.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

namespace {
constexpr size_t npos = CountryListModel::npos;
}  // namespace

void SelectCountryPanel::OnEnable() {
    // The first opening marks once the rows are built, in Start.
    if (m_started)
        MarkShownCountry();
}

void SelectCountryPanel::Start() {
    m_model.Load(connectInfoPanel->countries);
    RowCells* cells = ItemsContainer ? ItemsContainer->GetComponent<RowCells>() : nullptr;
    // With recycleAbove at 256, 256 records still get a row each and 257 go to the window,
    // provided the scroll view and the RowCells are both there.
    if (m_model.Size() > recycleAbove && scrollView && cells) {
        m_window.emplace(m_model, *scrollView, *cells, [this] { return MakeRow(); });
        scrollView->onScrolled += rt::Bind(this, &SelectCountryPanel::OnScrolled);
    } else {
        BuildEveryRow();
    }
    // From here on OnEnable may mark by itself, as the model is loaded and the rows or the window
    // exist.
    m_started = true;
    if (searchField) {
        searchField->onValueChanged += rt::Bind(this, &SelectCountryPanel::OnSearchChanged);
        searchField->onSubmit += rt::Bind(this, &SelectCountryPanel::OnSearchSubmitted);
        // Takes text already in the field through the same path as typing, which also sets the
        // no-match note.
        OnSearchChanged(searchField->GetText());
    } else if (noMatch) {
        noMatch->SetActive(false);
    }
    MarkShownCountry();
}

void SelectCountryPanel::BuildEveryRow() {
    for (size_t i = 0; i < m_model.Size(); ++i) {
        SelectCountryItem* item = MakeRow();
        // Stopping here, rather than skipping a record, keeps index i in m_rows equal to record i,
        // which RowOf, the search and the marking rely on.
        if (!item)
            break;
        item->SetInfo(m_model.Record(i));
        m_rows.emplace_back(item);
    }
}

SelectCountryItem* SelectCountryPanel::MakeRow() {
    if (m_templateBroken)
        return nullptr;
    rt::GameObject& row = rt::Instantiate(ItemTemplate, ItemsContainer.Get());
    auto* item = row.GetComponent<SelectCountryItem>();
    if (!item) {
        rt::Debug::LogError("SelectCountryPanel: the row template has no SelectCountryItem");
        rt::Destroy(row);
        // Later calls return at the top, so a bad template is instantiated and logged only once.
        m_templateBroken = true;
        return nullptr;
    }
    item->OnSelect += rt::Bind(this, &SelectCountryPanel::OnCountryItemSelect);
    return item;
}

void SelectCountryPanel::Update() {
    // A scroll that did not come through the scroll view's event.
    if (m_window)
        m_window->Bind();
    // Rows are laid out by the frame they are shown in; reveal after that.
    if (!std::exchange(m_revealPending, false) || !scrollView)
        return;
    // The request is used up by now even if no row is found, so the list does not jump later when
    // the marked country comes back into the matches.
    const size_t marked = m_model.Marked();
    if (m_window) {
        m_window->Reveal(m_model.PositionOf(marked));
    } else if (SelectCountryItem* row = RowOf(marked)) {
        if (const auto* rect = row->GameObject().GetComponent<rt::RectTransform>())
            scrollView->Reveal(*rect);
    }
}

void SelectCountryPanel::OnDisable() {
    if (searchField)
        searchField->SetText("");
}

void SelectCountryPanel::OnClose() {
    GameObject().SetActive(false);
}

void SelectCountryPanel::OnCountryItemSelect(std::shared_ptr<CountryItem> info) {
    // Listeners hear of the pick while the list is still active; hiding it comes after and leads
    // to OnDisable, which empties the search field.
    OnCountrySelect.Invoke(info);
    GameObject().SetActive(false);
}

std::vector<std::shared_ptr<CountryItem>> SelectCountryPanel::ShownCountries() const {
    std::vector<std::shared_ptr<CountryItem>> shown;
    for (size_t record : m_model.Matches())
        shown.push_back(m_model.Record(record));
    return shown;
}

std::vector<SelectCountryItem*> SelectCountryPanel::Rows() const {
    if (m_window)
        return m_window->Rows();
    std::vector<SelectCountryItem*> rows;
    for (const auto& row : m_rows)
        if (SelectCountryItem* item = row.Get())
            rows.push_back(item);
    return rows;
}

SelectCountryItem* SelectCountryPanel::RowOf(size_t record) const {
    if (m_window)
        return m_window->RowOf(record);
    // The bounds check also answers npos, and records left without a row when building stopped
    // early.
    return record < m_rows.size() ? m_rows[record].Get() : nullptr;
}

SelectCountryItem* SelectCountryPanel::RowInReach(size_t record) {
    const size_t position = m_model.PositionOf(record);
    if (position == npos)
        return nullptr;
    return m_window ? m_window->Reveal(position) : RowOf(record);
}

void SelectCountryPanel::OnSearchChanged(const std::string& text) {
    const bool asked = m_model.Search(text);
    const size_t shown = m_model.Matches().size();
    // With the window in use m_rows is empty, so this loop does nothing and the Bind below brings
    // the matches to the rows.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (SelectCountryItem* item = m_rows[i].Get())
            item->GameObject().SetActive(m_model.PositionOf(i) != npos);
    if (noMatch)
        noMatch->SetActive(asked && shown == 0);
    if (scrollView)
        scrollView->SetPosition(0.0f);
    // Comes after the position is reset, so that the rows are bound for the new position and not
    // for the old one.
    if (m_window)
        m_window->Bind();
    if (asked)
        rt::Trace::Emit("state",
                        {{"component", "SelectCountryPanel"}, {"search", text}, {"shown", shown}});
}

void SelectCountryPanel::OnSearchSubmitted(const std::string& /*text*/) {
    // Enter picks the country when the search leaves only one.
    if (m_model.Matches().size() != 1)
        return;
    // OnClick takes the path of a real press: OnSelect, then OnCountryItemSelect, which raises the
    // pick and closes the list.
    if (SelectCountryItem* row = RowInReach(m_model.Matches().front()))
        row->OnClick();
}

void SelectCountryPanel::OnScrolled(float /*position*/) {
    if (m_window)
        m_window->Bind();
}

void SelectCountryPanel::MarkShownCountry() {
    // The display is the only record of the selected country.
    const ConnectInfoPanel* info = connectInfoPanel.Get();
    const std::string* name = info && info->CountryName ? &info->CountryName->GetText() : nullptr;
    const std::string* icon =
        info && info->CountryIcon ? &info->CountryIcon->SpritePath() : nullptr;
    m_model.Mark(name, icon);
    // At most one index equals Marked(), so the same pass sets the new mark and clears the old
    // one.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (SelectCountryItem* item = m_rows[i].Get())
            item->SetMarked(i == m_model.Marked());
    if (m_window)
        m_window->Bind();
    m_revealPending = true;
}

}  // namespace velmora

#include "connect/SelectCountryPanel.h"

#include <utility>

#include "connect/ConnectInfoPanel.h"
#include "connect/SelectCountryItem.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/values/Parse.h"
#include "util/TextFold.h"

namespace velmora {

void SelectCountryPanel::OnEnable() {
    // The first opening marks once the rows are built, in Start.
    if (m_started)
        MarkShownCountry();
}

void SelectCountryPanel::Start() {
    const auto& countries = connectInfoPanel->countries;
    for (size_t i = 0; i < countries.size(); ++i) {
        if (!countries[i]) {
            rt::Debug::LogError("SelectCountryPanel: country " + std::to_string(i) +
                                " is empty; no row for it");
            continue;
        }
        rt::GameObject& row = rt::Instantiate(ItemTemplate, ItemsContainer.Get());
        auto* item = row.GetComponent<SelectCountryItem>();
        if (!item) {
            rt::Debug::LogError("SelectCountryPanel: the row template has no SelectCountryItem");
            rt::Destroy(row);
            break;
        }
        item->SetInfo(countries[i]);
        item->OnSelect += rt::Bind(this, &SelectCountryPanel::OnCountryItemSelect);
        m_rows.push_back({item, TextFold::Fold(countries[i]->Name)});
    }
    m_started = true;
    if (searchField) {
        searchField->onValueChanged += rt::Bind(this, &SelectCountryPanel::OnSearchChanged);
        searchField->onSubmit += rt::Bind(this, &SelectCountryPanel::OnSearchSubmitted);
        OnSearchChanged(searchField->GetText());
    } else if (noMatch) {
        noMatch->SetActive(false);
    }
    MarkShownCountry();
}

void SelectCountryPanel::Update() {
    // Rows are laid out by the frame they are shown in; reveal after that.
    if (!std::exchange(m_revealPending, false) || !scrollView || !m_marked)
        return;
    if (const auto* rect = m_marked->GameObject().GetComponent<rt::RectTransform>())
        scrollView->Reveal(*rect);
}

void SelectCountryPanel::OnDisable() {
    if (searchField)
        searchField->SetText("");
}

void SelectCountryPanel::OnClose() {
    GameObject().SetActive(false);
}

void SelectCountryPanel::OnCountryItemSelect(std::shared_ptr<CountryItem> info) {
    OnCountrySelect.Invoke(info);
    GameObject().SetActive(false);
}

std::vector<SelectCountryItem*> SelectCountryPanel::ShownRows() const {
    std::vector<SelectCountryItem*> shown;
    for (const Row& row : m_rows)
        if (SelectCountryItem* item = row.item.Get(); item && item->GameObject().ActiveSelf())
            shown.push_back(item);
    return shown;
}

void SelectCountryPanel::OnSearchChanged(const std::string& text) {
    const std::string query = TextFold::Fold(rt::Parse::Trim(text));
    size_t shown = 0;
    for (const Row& row : m_rows) {
        SelectCountryItem* item = row.item.Get();
        if (!item)
            continue;
        bool match = row.foldedName.find(query) != std::string::npos;
        item->GameObject().SetActive(match);
        shown += match ? 1 : 0;
    }
    if (noMatch)
        noMatch->SetActive(!query.empty() && shown == 0);
    if (scrollView)
        scrollView->SetPosition(0.0f);
    if (!query.empty())
        rt::Trace::Emit("state",
                        {{"component", "SelectCountryPanel"}, {"search", text}, {"shown", shown}});
}

void SelectCountryPanel::OnSearchSubmitted(const std::string& /*text*/) {
    // Enter picks the country when the search leaves only one.
    std::vector<SelectCountryItem*> shown = ShownRows();
    if (shown.size() == 1)
        shown.front()->OnClick();
}

void SelectCountryPanel::MarkShownCountry() {
    // The display is the only record of the selected country.
    const ConnectInfoPanel* info = connectInfoPanel.Get();
    const std::string* name = info && info->CountryName ? &info->CountryName->GetText() : nullptr;
    const std::string* icon =
        info && info->CountryIcon ? &info->CountryIcon->SpritePath() : nullptr;
    m_marked = nullptr;
    for (const Row& row : m_rows) {
        SelectCountryItem* item = row.item.Get();
        if (!item)
            continue;
        bool current =
            !m_marked && name && icon && item->Info()->Name == *name && item->Info()->Icon == *icon;
        item->SetMarked(current);
        if (current)
            m_marked = item;
    }
    m_revealPending = true;
}

}  // namespace velmora

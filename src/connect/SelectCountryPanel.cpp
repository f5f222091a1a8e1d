#include "connect/SelectCountryPanel.h"

#include "connect/ConnectInfoPanel.h"
#include "connect/SelectCountryItem.h"
#include "runtime/core/Debug.h"

namespace velmora {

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
            return;
        }
        item->SetInfo(countries[i]);
        item->OnSelect += rt::Bind(this, &SelectCountryPanel::OnCountryItemSelect);
    }
}

void SelectCountryPanel::OnClose() {
    GameObject().SetActive(false);
}

void SelectCountryPanel::OnCountryItemSelect(std::shared_ptr<CountryItem> info) {
    OnCountrySelect.Invoke(info);
    GameObject().SetActive(false);
}

}  // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ConnectFixture.h"
#include "connect/ConnectInfoPanel.h"
#include "connect/SelectCountryItem.h"
#include "connect/SelectCountryPanel.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace velmora {

// The info panel and the country list beside the controller, with a plain
// row template and three countries; the list starts hidden.
class CountryTest : public ConnectTest {
protected:
    explicit CountryTest(Mode mode = Mode::Phone) : ConnectTest(mode) {
        auto& root = ctrl->GameObject();
        auto& status = rt::GameObject::Create("Status", &root);
        auto& flag = rt::GameObject::Create("Flag", &root);
        auto& name = rt::GameObject::Create("Name", &root);
        auto& listObject = rt::GameObject::Create("CountryList", &root);
        items = &rt::GameObject::Create("Items", &listObject);

        list = &listObject.AddComponent<SelectCountryPanel>();
        list->ItemTemplate = &MakeRow;
        list->ItemsContainer = items;
        info = &root.AddComponent<ConnectInfoPanel>();
        info->countries = {Country("United States", "flags/us.png"),
                           Country("Japan", "flags/jp.png"), Country("Brazil", "flags/br.png")};
        info->statusTxt = status.AddComponent<rt::Text>();
        info->CountryIcon = flag.AddComponent<rt::Image>();
        info->CountryName = name.AddComponent<rt::Text>();
        info->countrySelectPanel = list;
        info->connectCtrl = ctrl;
        list->connectInfoPanel = info;
        info->CountryIcon->SetSprite("flags/us.png");
        info->CountryName->SetText("United States");
        listObject.SetActive(false);
    }

    static std::shared_ptr<CountryItem> Country(const std::string& name, const std::string& icon) {
        return std::make_shared<CountryItem>(CountryItem{name, icon});
    }
    static rt::GameObject& MakeRow(rt::GameObject* parent) {
        auto& row = rt::GameObject::Create("Row", parent);
        auto& item = row.AddComponent<SelectCountryItem>();
        item.countryIcon = rt::GameObject::Create("Flag", &row).AddComponent<rt::Image>();
        item.countryName = rt::GameObject::Create("Name", &row).AddComponent<rt::Text>();
        return row;
    }
    // The list's search field and no-match note, with more countries, for
    // the search; call before the list first opens.
    void AddSearch() {
        auto& listObject = list->GameObject();
        search = &rt::GameObject::Create("Search", &listObject).AddComponent<rt::InputField>();
        noMatch = &rt::GameObject::Create("NoMatch", &listObject);
        list->searchField = *search;
        list->noMatch = noMatch;
        info->countries.push_back(Country("United Kingdom", "flags/gb.png"));
        info->countries.push_back(Country("Türkiye", "flags/tr.png"));
    }
    // The names of the rows shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& country : list->ShownCountries())
            names.push_back(country->Name);
        return names;
    }
    // Shows the list and lets it start.
    void OpenList() {
        info->OnCountryClick();
        session.Frames(1);
    }
    SelectCountryItem& Row(size_t index) const {
        return *items->Children().at(index)->GetComponent<SelectCountryItem>();
    }
    const std::string& Status() const { return info->statusTxt->GetText(); }

    rt::GameObject* items = nullptr;
    rt::InputField* search = nullptr;
    rt::GameObject* noMatch = nullptr;
    SelectCountryPanel* list = nullptr;
    ConnectInfoPanel* info = nullptr;
};

}  // namespace velmora

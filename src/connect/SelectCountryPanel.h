#pragma once

#include <memory>

#include "connect/CountryItem.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Prefab.h"
#include "runtime/core/Ref.h"

namespace velmora {

class ConnectInfoPanel;

// The pop-up list of countries. Its rows are built once, from the info
// panel's countries, the first time the list is shown (when the component
// starts); later changes of the countries are not reflected. Picking a row
// raises OnCountrySelect and closes the list; OnClose just closes it.
class SelectCountryPanel : public rt::Component {
public:
    rt::Event<std::shared_ptr<CountryItem>> OnCountrySelect;
    rt::Ref<ConnectInfoPanel> connectInfoPanel;
    // Makes one row; the row's object must carry a SelectCountryItem.
    rt::Prefab ItemTemplate;
    rt::Ref<rt::GameObject> ItemsContainer;  // rows become its children

    void Start() override;

    // Bound to the list's close button.
    void OnClose();
    // Listens to every row.
    void OnCountryItemSelect(std::shared_ptr<CountryItem> info);
};

}  // namespace velmora

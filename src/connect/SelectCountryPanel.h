#pragma once

#include <memory>
#include <string>
#include <vector>

#include "connect/CountryItem.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Prefab.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/ScrollRect.h"

namespace velmora {

class ConnectInfoPanel;
class SelectCountryItem;

// The pop-up list of countries. Its rows are built once, from the info
// panel's countries, the first time the list is shown (when the component
// starts); later changes of the countries are not reflected. Picking a row
// raises OnCountrySelect and closes the list; OnClose just closes it.
//
// Typing into the search field hides the rows whose name does not contain
// the text, case and accents aside; rows are only hidden and shown, never
// rebuilt or reordered, so a pick hands on the same record either way. The
// text lives only while the list is open: closing clears it. Each time the
// list opens, the row of the country on display is marked and scrolled
// into view. Enter in the field picks the only row a search leaves, as a
// press on it would. The field, the no-match note and the scroll view are
// optional.
class SelectCountryPanel : public rt::Component {
public:
    rt::Event<std::shared_ptr<CountryItem>> OnCountrySelect;
    rt::Ref<ConnectInfoPanel> connectInfoPanel;
    // Makes one row; the row's object must carry a SelectCountryItem.
    rt::Prefab ItemTemplate;
    rt::Ref<rt::GameObject> ItemsContainer;  // rows become its children
    rt::Ref<rt::InputField> searchField;
    rt::Ref<rt::GameObject> noMatch;  // shown while a search finds nothing
    rt::Ref<rt::ScrollRect> scrollView;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the list's close button.
    void OnClose();
    // Listens to every row.
    void OnCountryItemSelect(std::shared_ptr<CountryItem> info);

    // The rows now shown, in order.
    std::vector<SelectCountryItem*> ShownRows() const;

private:
    void OnSearchChanged(const std::string& text);
    void OnSearchSubmitted(const std::string& text);
    void MarkShownCountry();

    struct Row {
        rt::Ref<SelectCountryItem> item;
        std::string foldedName;
    };
    std::vector<Row> m_rows;
    rt::Ref<SelectCountryItem> m_marked;
    bool m_started = false;
    bool m_revealPending = false;
};

}  // namespace velmora

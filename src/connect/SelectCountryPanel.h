#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connect/CountryItem.h"
#include "connect/CountryListModel.h"
#include "connect/CountryRowWindow.h"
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
// Up to recycleAbove countries every country gets a row of its own, in
// order. A longer list, when it has a scroll view and its container lays
// rows out in cells (RowCells), gets rows only for the countries in sight
// (CountryRowWindow), bound to them as it scrolls; a row then shows, and a
// press on it hands on, the country it is bound to.
//
// Typing into the search field keeps the countries whose name contains the
// text, case and accents aside, in their order; rows are only hidden and
// shown (or bound to the matches), never rebuilt or reordered, so a pick
// hands on the same record either way. The text lives only while the list
// is open: closing clears it. Each time the list opens, the country on
// display is marked and scrolled into view. Enter in the field picks the
// only country a search leaves, as a press on its row would. The field,
// the no-match note and the scroll view are optional.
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
    // The most countries that get a row each; read when the rows are built.
    size_t recycleAbove = 256;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the list's close button.
    void OnClose();
    // Listens to every row.
    void OnCountryItemSelect(std::shared_ptr<CountryItem> info);

    // The countries, their search and their mark.
    const CountryListModel& Model() const { return m_model; }
    // The countries the search leaves, in order: those the list shows.
    std::vector<std::shared_ptr<CountryItem>> ShownCountries() const;
    // Whether only the rows in sight are kept (more than recycleAbove
    // countries, a scroll view and a RowCells container).
    bool Recycled() const { return m_window.has_value(); }
    // The rows the list holds now, each bound to a country: every row, or
    // with Recycled() the rows around the view.
    std::vector<SelectCountryItem*> Rows() const;
    // The row showing the country (by its index in Model()), or null.
    SelectCountryItem* RowOf(size_t record) const;
    // The row of a country the search leaves, made reachable as a finger
    // would: with Recycled() scrolled wholly into view first, else as it
    // stands. Null when the country is not shown.
    SelectCountryItem* RowInReach(size_t record);

private:
    void OnSearchChanged(const std::string& text);
    void OnSearchSubmitted(const std::string& text);
    void OnScrolled(float position);
    void MarkShownCountry();
    void BuildEveryRow();
    // A new row listening to this list; null (logged once) when the
    // template makes rows without a SelectCountryItem.
    SelectCountryItem* MakeRow();

    CountryListModel m_model;
    // With one row per country: the rows, by record.
    std::vector<rt::Ref<SelectCountryItem>> m_rows;
    std::optional<CountryRowWindow> m_window;
    bool m_templateBroken = false;
    bool m_started = false;
    bool m_revealPending = false;
};

}  // namespace velmora

#include "scenes/CountryRowTemplate.h"

#include "connect/SelectCountryItem.h"
#include "runtime/ui/Accessible.h"
#include "runtime/ui/Button.h"
#include "scenes/MainMenuTheme.h"
#include "scenes/UiBuilder.h"

namespace velmora {

rt::GameObject& CountryRowTemplate::Make(rt::GameObject* parent) {
    using T = MainMenuTheme;
    rt::GameObject& row =
        UiBuilder::Node("CountryRow", parent, {0.0f, 1.0f}, {0.0f, 0.0f}, {440.0f, 132.0f});
    UiBuilder::Paint(row, T::SurfaceRaised, rt::ImageShape::Rounded, 28.0f);
    auto& button = row.AddComponent<rt::Button>();

    rt::GameObject& flag =
        UiBuilder::Node("Flag", &row, {0.0f, 0.5f}, {84.0f, 0.0f}, {97.0f, 68.0f});
    rt::GameObject& name =
        UiBuilder::Node("Name", &row, {0.0f, 0.5f}, {280.0f, 0.0f}, {248.0f, 100.0f});

    // The mark of the country on display: an accent outline and a check.
    rt::GameObject& mark = UiBuilder::Fill("Selected", &row);
    UiBuilder::Paint(mark, T::Accent, rt::ImageShape::Rounded, 28.0f).SetOutlineWidth(5.0f);
    UiBuilder::Label(UiBuilder::Node("Check", &mark, {1.0f, 0.5f}, {-38.0f, 0.0f}, {50.0f, 60.0f}),
                     "\u2713", 40, T::Accent, rt::TextAnchor::MiddleCenter, true);
    mark.SetActive(false);
    // A screen reader hears the mark as the row's selected state.
    mark.AddComponent<rt::Accessible>().hidden = true;
    row.AddComponent<rt::Accessible>().selectedWhenShown = mark;

    auto& item = row.AddComponent<SelectCountryItem>();
    item.countryIcon = UiBuilder::Picture(flag, "");
    item.countryName = UiBuilder::Label(name, "", 34, T::TextPrimary, rt::TextAnchor::MiddleLeft);
    item.selectedMark = mark;
    button.onClick += rt::Bind(&item, &SelectCountryItem::OnClick);
    return row;
}

}  // namespace velmora

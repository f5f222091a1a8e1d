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

    // The mark of the country on display: a filled tint under the row's
    // content and a solid badge with a check; no outline, so that it never
    // reads as the focus ring.
    rt::GameObject& mark = UiBuilder::Fill("Selected", &row);
    UiBuilder::Paint(mark, rt::Color{T::Accent.r, T::Accent.g, T::Accent.b, 0.35f},
                     rt::ImageShape::Rounded, 28.0f);
    rt::GameObject& badge =
        UiBuilder::Node("Badge", &mark, {1.0f, 0.5f}, {-44.0f, 0.0f}, {56.0f, 56.0f});
    UiBuilder::Paint(badge, T::Accent, rt::ImageShape::Circle);
    UiBuilder::Label(UiBuilder::Fill("Check", &badge), "\u2713", 38, T::TextPrimary,
                     rt::TextAnchor::MiddleCenter, true);
    mark.SetActive(false);
    // A screen reader hears the mark as the row's selected state.
    mark.AddComponent<rt::Accessible>().hidden = true;
    row.AddComponent<rt::Accessible>().selectedWhenShown = mark;

    rt::GameObject& flag =
        UiBuilder::Node("Flag", &row, {0.0f, 0.5f}, {84.0f, 0.0f}, {97.0f, 68.0f});
    rt::GameObject& name =
        UiBuilder::Node("Name", &row, {0.0f, 0.5f}, {280.0f, 0.0f}, {248.0f, 100.0f});

    auto& item = row.AddComponent<SelectCountryItem>();
    item.countryIcon = UiBuilder::Picture(flag, "");
    item.countryName = UiBuilder::Label(name, "", 34, T::TextPrimary, rt::TextAnchor::MiddleLeft);
    item.selectedMark = mark;
    button.onClick += rt::Bind(&item, &SelectCountryItem::OnClick);
    return row;
}

}  // namespace velmora

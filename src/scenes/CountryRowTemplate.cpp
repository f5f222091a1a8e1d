#include "scenes/CountryRowTemplate.h"

#include "connect/SelectCountryItem.h"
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
        UiBuilder::Node("Flag", &row, {0.0f, 0.5f}, {84.0f, 0.0f}, {102.0f, 68.0f});
    rt::GameObject& name =
        UiBuilder::Node("Name", &row, {0.0f, 0.5f}, {296.0f, 0.0f}, {280.0f, 100.0f});

    auto& item = row.AddComponent<SelectCountryItem>();
    item.countryIcon = UiBuilder::Picture(flag, "");
    item.countryName = UiBuilder::Label(name, "", 34, T::TextPrimary, rt::TextAnchor::MiddleLeft);
    button.onClick += rt::Bind(&item, &SelectCountryItem::OnClick);
    return row;
}

}  // namespace velmora

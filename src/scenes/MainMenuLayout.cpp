/*
 * Creates the widgets of the connection screen in one pass and returns pointers to those the scene
 * wires up. Build makes the root and hands the same Parts to the helpers for header, country and
 * list, which hang their widgets under parts.root and fill in their pointers, so the root must
 * exist before they run. Creation order also sets what lies over what: background and glow come
 * first, the pop-up list last.
 */
#include "scenes/MainMenuLayout.h"

#include "runtime/ui/Accessible.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/ScrollBar.h"
#include "runtime/ui/ScrollRect.h"
#include "scenes/MainMenuTheme.h"
#include "scenes/RowGrid.h"
#include "scenes/UiBuilder.h"

namespace velmora {

namespace {
using T = MainMenuTheme;
using UI = UiBuilder;
// Anchors are fractions of the parent, with 0,0 at its bottom left and 1,1 at its top right.
// Offsets count from there with y pointing up, so widgets at the top have a negative y.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr float kButtonSize = 460.0f;
constexpr float kButtonY = 150.0f;  // above the canvas centre
constexpr float kListWidth = 900.0f;
constexpr int kSearchLimit = 40;
// Room for the focus ring around the rows, inside the clipped list.
constexpr float kRowPadding = 12.0f;
}  // namespace

MainMenuLayout::Parts MainMenuLayout::Build() {
    Parts parts;
    parts.root = &UI::Fill("MainMenu", nullptr);
    UI::Paint(UI::Fill("Background", parts.root), T::Background);
    // A faint glow behind the round button, so that the middle reads first.
    UI::Picture(UI::Node("Glow", parts.root, kCentre, {0.0f, kButtonY}, {1000.0f, 1000.0f}),
                "ui/ring.png", rt::Color{T::Accent.r, T::Accent.g, T::Accent.b, 0.18f});

    BuildHeader(parts);

    rt::GameObject& status =
        UI::Node("Status", parts.root, kTop, {0.0f, -390.0f}, {1000.0f, 100.0f});
    parts.status = &UI::Label(status, "", 60, T::TextPrimary, rt::TextAnchor::MiddleCenter, true);
    Announced(status);
    rt::GameObject& timer = UI::Node("Timer", parts.root, kTop, {0.0f, -480.0f}, {600.0f, 70.0f});
    parts.timer = &UI::Label(timer, "00:00:00", 44, T::TextMuted, rt::TextAnchor::MiddleCenter);
    Announced(timer);
    // Hidden from the start, so that the zero time is not seen until something switches the line
    // on; the pointer in parts stays usable meanwhile.
    timer.SetActive(false);

    // The two buttons share one place and size, so showing both would stack them. Nothing here
    // chooses between them; both are left active for the components that the scene adds.
    parts.connectButton = &BuildRoundButton("ConnectButton", *parts.root, false);
    parts.disconnectButton = &BuildRoundButton("DisconnectButton", *parts.root, true);

    BuildCountry(parts);

    // Stretched along the bottom edge with the pivot there too: a width delta of 0 means as wide
    // as the root, and the strip reaches from 0 up to 200. It has no image and only reserves the
    // room.
    rt::GameObject& banner = rt::GameObject::Create("BannerSpace", parts.root);
    auto& bannerRect = banner.AddComponent<rt::RectTransform>();
    bannerRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bannerRect.SetPivot({0.5f, 0.0f});
    bannerRect.SetAnchoredPosition({0.0f, 0.0f});
    bannerRect.SetSizeDelta({0.0f, kBannerSpaceHeight});

    BuildCountryList(parts);
    return parts;
}

// A live status is read out when its text changes, without the focus moving there. Call this once
// per line, as each call adds a component.
void MainMenuLayout::Announced(rt::GameObject& line) {
    auto& accessible = line.AddComponent<rt::Accessible>();
    accessible.role = rt::AccessibleRole::Status;
    accessible.live = true;
}

// Logo and title hang from the top left corner and the sign-in button from the top right, so a
// wider canvas moves them apart and keeps their distance from the edges.
void MainMenuLayout::BuildHeader(Parts& parts) {
    rt::GameObject& logo =
        UI::Node("Logo", parts.root, {0.0f, 1.0f}, {110.0f, -130.0f}, {84.0f, 84.0f});
    UI::Picture(logo, "ui/shield.png", T::Accent);
    rt::GameObject& title =
        UI::Node("Title", parts.root, {0.0f, 1.0f}, {330.0f, -130.0f}, {340.0f, 90.0f});
    UI::Label(title, "Velmora", 54, T::TextPrimary, rt::TextAnchor::MiddleLeft, true);

    rt::GameObject& login =
        UI::Node("LoginButton", parts.root, {1.0f, 1.0f}, {-180.0f, -130.0f}, {260.0f, 96.0f});
    UI::Paint(login, T::Accent, rt::ImageShape::Rounded, 48.0f);
    login.AddComponent<rt::Button>();
    UI::Label(UI::Fill("Label", &login), "Sign in", 38, T::TextPrimary,
              rt::TextAnchor::MiddleCenter, true);
    parts.loginButton = &login;
}

// Builds either round button from the same parts; connected picks the colours, the caption and the
// spoken name, and leaves out pulse and spinner. The parts are children of the button, so they
// move and hide with it.
rt::GameObject& MainMenuLayout::BuildRoundButton(const char* name, rt::GameObject& root,
                                                 bool connected) {
    const rt::Color accent = connected ? T::Connected : T::Accent;
    rt::GameObject& button =
        UI::Node(name, &root, kCentre, {0.0f, kButtonY}, {kButtonSize, kButtonSize});
    // The button's own image is its face, so that it shows hover and press.
    UI::Paint(button, connected ? T::ConnectedFace : T::SurfaceRaised, rt::ImageShape::Circle);
    button.AddComponent<rt::Button>();
    // Its caption shouts in capitals; a screen reader says the action.
    button.AddComponent<rt::Accessible>().name = connected ? "Disconnect" : "Connect";

    if (!connected) {
        // Only the connect button animates a connect: a pulse and a spinner.
        auto& pulse = UI::Paint(UI::Node("Pulse", &button, kCentre, {}, {kButtonSize, kButtonSize}),
                                accent, rt::ImageShape::Circle);
        pulse.SetOutlineWidth(6.0f);
        UI::Picture(
            UI::Node("Spinner", &button, kCentre, {}, {kButtonSize + 70.0f, kButtonSize + 70.0f}),
            "ui/arc.png", T::Connecting);
    }

    // The rim is 460 - 36 = 424 across, which leaves 18 of the face outside it on each side.
    auto& rim =
        UI::Paint(UI::Node("Rim", &button, kCentre, {}, {kButtonSize - 36.0f, kButtonSize - 36.0f}),
                  accent, rt::ImageShape::Circle);
    rim.SetOutlineWidth(10.0f);
    UI::Picture(UI::Node("Icon", &button, kCentre, {0.0f, 30.0f}, {170.0f, 170.0f}), "ui/power.png",
                accent);
    UI::Label(UI::Node("Caption", &button, kCentre, {0.0f, -110.0f}, {340.0f, 60.0f}),
              connected ? "DISCONNECT" : "CONNECT", 34, connected ? T::Connected : T::TextMuted,
              rt::TextAnchor::MiddleCenter, true);
    return button;
}

void MainMenuLayout::BuildCountry(Parts& parts) {
    UI::Label(UI::Node("CountryCaption", parts.root, kBottom, {-300.0f, 470.0f}, {300.0f, 50.0f}),
              "Location", 32, T::TextMuted, rt::TextAnchor::MiddleLeft);
    rt::GameObject& country =
        UI::Node("Country", parts.root, kBottom, {0.0f, 350.0f}, {900.0f, 160.0f});
    UI::Paint(country, T::Surface, rt::ImageShape::Rounded, 40.0f);
    country.AddComponent<rt::Button>();
    rt::GameObject& flag =
        UI::Node("Flag", &country, {0.0f, 0.5f}, {110.0f, 0.0f}, {114.0f, 80.0f});
    // Flag and name start empty; MainMenuScene::Build fills them with the first country through
    // these pointers.
    parts.countryFlag = &UI::Picture(flag, "");
    rt::GameObject& name =
        UI::Node("Name", &country, {0.0f, 0.5f}, {450.0f, 0.0f}, {520.0f, 100.0f});
    parts.countryName = &UI::Label(name, "", 46, T::TextPrimary, rt::TextAnchor::MiddleLeft, true);
    UI::Picture(UI::Node("Chevron", &country, {1.0f, 0.5f}, {-80.0f, 0.0f}, {64.0f, 64.0f}),
                "ui/chevron.png", T::TextMuted);
    parts.country = &country;
}

// The pop-up is a full-screen object with two children, the dimmed backdrop and the card made
// after it. It is left active here; the scene hides it once its own components are added.
void MainMenuLayout::BuildCountryList(Parts& parts) {
    rt::GameObject& list = UI::Fill("CountryList", parts.root);
    // A press on the dimmed backdrop closes the list; the keyboard has Escape.
    rt::GameObject& dim = UI::Fill("Dim", &list);
    UI::Paint(dim, T::Dim);
    auto& backdrop = dim.AddComponent<rt::Button>();
    backdrop.SetFocusable(false);
    // With the pressed tint equal to the normal one and no lift on hover, the backdrop takes
    // presses without looking like a button.
    rt::Button::Tints still;
    still.pressed = still.normal;
    still.hoverLift = 0.0f;
    backdrop.SetStateTints(still);

    rt::GameObject& card = UI::Node("Card", &list, kCentre, {0.0f, 60.0f}, {980.0f, 1460.0f});
    UI::Paint(card, T::Surface, rt::ImageShape::Rounded, 48.0f);
    UI::Label(UI::Node("Title", &card, {0.0f, 1.0f}, {300.0f, -90.0f}, {520.0f, 80.0f}),
              "Select a country", 48, T::TextPrimary, rt::TextAnchor::MiddleLeft, true);
    rt::GameObject& close =
        UI::Node("Close", &card, {1.0f, 1.0f}, {-90.0f, -90.0f}, {100.0f, 100.0f});
    UI::Paint(close, T::SurfaceRaised, rt::ImageShape::Circle);
    close.AddComponent<rt::Button>();
    close.AddComponent<rt::Accessible>().name = "Close";
    UI::Picture(UI::Node("Icon", &close, kCentre, {}, {56.0f, 56.0f}), "ui/close.png",
                T::TextPrimary);

    rt::GameObject& search = UI::Node("Search", &card, kTop, {0.0f, -215.0f}, {kListWidth, 110.0f});
    UI::Paint(search, T::SurfaceRaised, rt::ImageShape::Rounded, 30.0f);
    auto& field = search.AddComponent<rt::InputField>();
    field.SetPlaceholder("Search countries");
    field.SetTextColor(T::TextPrimary);
    field.SetCharacterLimit(kSearchLimit);

    // The rows scroll inside the viewport, clipped to it; the clear image
    // takes wheel and drag between the rows.
    rt::GameObject& viewport = rt::GameObject::Create("Viewport", &card);
    // Worked out against the card of 980 by 1460. The width is 980 - 80 + 24 = 924: two columns of
    // 440, the gap of 20 and 12 of padding on either side. The height is 1460 - 330 = 1130, and
    // with the centre moved down by 135 the viewport runs from 300 below the card's top, leaving
    // room for title and search, to 30 above its bottom.
    auto& viewRect = viewport.AddComponent<rt::RectTransform>();
    viewRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    viewRect.SetPivot({0.5f, 0.5f});
    viewRect.SetAnchoredPosition({0.0f, -135.0f});
    viewRect.SetSizeDelta({-80.0f + 2.0f * kRowPadding, -330.0f});
    UI::Paint(viewport, rt::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Rows keep their parts inside them, so the ones scrolled away are
    // neither laid out nor painted.
    viewport.AddComponent<rt::RectMask>().skipOutside = true;
    auto& scroll = viewport.AddComponent<rt::ScrollRect>();
    viewport.AddComponent<rt::Accessible>().name = "Countries";

    rt::GameObject& items = rt::GameObject::Create("Items", &viewport);
    // Pinned to the viewport's top edge with the pivot there, so the content grows downwards. The
    // height of 0 is only a start: RowGrid::FitHeight replaces it and keeps the width.
    auto& itemsRect = items.AddComponent<rt::RectTransform>();
    itemsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    itemsRect.SetPivot({0.5f, 1.0f});
    itemsRect.SetAnchoredPosition({0.0f, 0.0f});
    itemsRect.SetSizeDelta({0.0f, 0.0f});
    auto& grid = items.AddComponent<RowGrid>();
    grid.columns = 2;
    grid.cellSize = {440.0f, 132.0f};
    grid.spacing = {20.0f, 18.0f};
    grid.padding = kRowPadding;
    scroll.content = itemsRect;
    scroll.revealMargin = kRowPadding;
    // One wheel step moves one full line, 132 + 18 = 150.
    scroll.wheelStep = grid.cellSize.y + grid.spacing.y;

    // In the card's margin beside the rows; the whole strip takes a drag.
    rt::GameObject& track =
        UI::Node("ScrollBar", &card, {1.0f, 0.5f}, {-15.0f, -135.0f}, {26.0f, 1460.0f - 330.0f});
    // The track has the viewport's height and offset, 1130 and -135, so that bar and rows line up;
    // change them together.
    UI::Paint(track, rt::Color{0.0f, 0.0f, 0.0f, 0.0f});
    rt::GameObject& thumb = UI::Node("Thumb", &track, kTop, {}, {12.0f, 200.0f});
    // With the pivot at the top, the thumb's position is that of its upper edge, whatever its
    // length.
    thumb.GetComponent<rt::RectTransform>()->SetPivot({0.5f, 1.0f});
    UI::Paint(thumb, T::TextMuted, rt::ImageShape::Rounded, 6.0f);
    auto& bar = track.AddComponent<rt::ScrollBar>();
    bar.scroll = scroll;
    bar.thumb = *thumb.GetComponent<rt::RectTransform>();

    // A child of the viewport and not of the items, so that RowGrid gives it no cell and it does
    // not scroll away with the rows.
    rt::GameObject& noMatch =
        UI::Node("NoMatch", &viewport, kTop, {0.0f, -120.0f}, {kListWidth, 120.0f});
    UI::Label(noMatch, "No country matches your search", 40, T::TextMuted);
    noMatch.SetActive(false);

    parts.countryList = &list;
    parts.listBackdrop = &dim;
    parts.listItems = &items;
    parts.listClose = &close;
    parts.listSearch = &field;
    parts.listScroll = &scroll;
    parts.listNoMatch = &noMatch;
}

}  // namespace velmora

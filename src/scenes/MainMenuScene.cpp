/*
 * Puts the connection screen together when the scene manager loads it. MainMenuLayout makes the
 * widgets; Build then adds the components, passes them the objects they work with and binds the
 * button clicks. ConnectCtrl is the hub: the info panel, the timer and the look each hold a
 * reference to it, so it is created before them. The country list and the info panel refer to each
 * other, so one of the two links has to wait until both exist.
 */
#include "scenes/MainMenuScene.h"

#include <algorithm>
#include <utility>

#include "connect/ConnectCtrl.h"
#include "connect/ConnectHandler.h"
#include "connect/ConnectInfoPanel.h"
#include "connect/ConnectTimer.h"
#include "connect/SelectCountryPanel.h"
#include "runtime/core/SceneManager.h"
#include "runtime/ui/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "scenes/ConnectLook.h"
#include "scenes/CountryRowTemplate.h"
#include "scenes/MainMenuClips.h"
#include "scenes/MainMenuLayout.h"
#include "util/TextFold.h"

namespace velmora {

namespace {

struct CountryRow {
    const char* name;
    const char* code;
};

// Has to equal a name in kCountries exactly; with no match the country box would keep the empty
// flag and name it was built with.
constexpr const char* kFirstShown = "United States";

// The offered countries; the list shows them sorted by name.
constexpr CountryRow kCountries[] = {
    {"United States", "us"}, {"United Kingdom", "gb"}, {"Canada", "ca"},
    {"Germany", "de"},       {"France", "fr"},         {"Netherlands", "nl"},
    {"Sweden", "se"},        {"Norway", "no"},         {"Switzerland", "ch"},
    {"Japan", "jp"},         {"Singapore", "sg"},      {"India", "in"},
    {"Brazil", "br"},        {"Türkiye", "tr"},        {"Italy", "it"},
    {"Spain", "es"},         {"Australia", "au"},      {"New Zealand", "nz"},
    {"Ireland", "ie"},       {"Belgium", "be"},        {"Austria", "at"},
    {"Denmark", "dk"},       {"Finland", "fi"},        {"Iceland", "is"},
    {"Poland", "pl"},        {"Czechia", "cz"},        {"Portugal", "pt"},
    {"Greece", "gr"},        {"Hungary", "hu"},        {"Romania", "ro"},
    {"Bulgaria", "bg"},      {"Ukraine", "ua"},        {"Estonia", "ee"},
    {"Latvia", "lv"},        {"Lithuania", "lt"},      {"Luxembourg", "lu"},
    {"Israel", "il"},        {"South Africa", "za"},   {"Egypt", "eg"},
    {"Mexico", "mx"},        {"Argentina", "ar"},      {"Chile", "cl"},
    {"Colombia", "co"},      {"South Korea", "kr"},    {"Hong Kong", "hk"},
    {"Taiwan", "tw"},        {"Malaysia", "my"},       {"Thailand", "th"},
    {"Vietnam", "vn"},       {"Indonesia", "id"},      {"Philippines", "ph"},
    {"Côte d'Ivoire", "ci"},
};

// For objects that the layout gave a Button; a null object or one without a Button must not be
// passed.
rt::Button& ButtonOf(rt::GameObject* object) {
    return *object->GetComponent<rt::Button>();
}

}  // namespace

// Has to run before SplashView loads "MainMenu", which is the same string as kName.
void MainMenuScene::Register() {
    rt::SceneManager::Register(kName, &MainMenuScene::Build);
}

std::vector<std::shared_ptr<CountryItem>> MainMenuScene::Countries() {
    // By name as a reader sorts it: accents and case aside ("Côte d'Ivoire"
    // between Colombia and Czechia). Each name is folded once.
    std::vector<std::pair<std::string, const CountryRow*>> byName;
    // The pairs point into the static table, so the rows stay valid throughout, and the folded
    // text serves as the sort key only.
    for (const auto& row : kCountries)
        byName.emplace_back(TextFold::Fold(row.name), &row);
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // An item gets the name as written, accents included, and a flag path made from the code: "ci"
    // gives "flags/ci.png".
    std::vector<std::shared_ptr<CountryItem>> countries;
    for (const auto& [folded, row] : byName)
        countries.push_back(std::make_shared<CountryItem>(
            CountryItem{row->name, std::string("flags/") + row->code + ".png"}));
    return countries;
}

void MainMenuScene::Build() {
    MainMenuLayout::Parts parts = MainMenuLayout::Build();
    rt::GameObject& root = *parts.root;

    // The handler sits on the same object as the animator whose clip events it relays, one pair
    // for each round button.
    auto& connectHandler = parts.connectButton->AddComponent<ConnectHandler>();
    auto& connectAnimator = parts.connectButton->AddComponent<rt::Animator>();
    MainMenuClips::AddConnectStates(connectAnimator);
    auto& unconnectHandler = parts.disconnectButton->AddComponent<ConnectHandler>();
    auto& unconnectAnimator = parts.disconnectButton->AddComponent<rt::Animator>();
    MainMenuClips::AddDisconnectStates(unconnectAnimator);

    auto& ctrl = root.AddComponent<ConnectCtrl>();
    ctrl.loginBtn = parts.loginButton;
    ctrl.connectBtnHandler = connectHandler;
    ctrl.unconnectBtnHandler = unconnectHandler;
    ctrl.connectAnimator = connectAnimator;
    ctrl.unconnectAnimator = unconnectAnimator;
    ButtonOf(parts.connectButton).onClick += rt::Bind(&ctrl, &ConnectCtrl::OnConnectClick);
    ButtonOf(parts.disconnectButton).onClick += rt::Bind(&ctrl, &ConnectCtrl::OnUnconnectClick);
    ButtonOf(parts.loginButton).onClick += rt::Bind(&ctrl, &ConnectCtrl::OnLoginClick);

    auto& list = parts.countryList->AddComponent<SelectCountryPanel>();
    list.ItemTemplate = &CountryRowTemplate::Make;
    list.ItemsContainer = parts.listItems;
    list.searchField = *parts.listSearch;
    list.noMatch = parts.listNoMatch;
    list.scrollView = *parts.listScroll;
    ButtonOf(parts.listClose).onClick += rt::Bind(&list, &SelectCountryPanel::OnClose);
    ButtonOf(parts.listBackdrop).onClick += rt::Bind(&list, &SelectCountryPanel::OnClose);
    // Escape closes the list as its close button does.
    auto& dialog = parts.countryList->AddComponent<rt::Dialog>();
    dialog.cancelButton = ButtonOf(parts.listClose);
    // Typing searches at once; the arrows go on into the rows.
    dialog.initialFocus = *parts.listSearch;

    auto& info = root.AddComponent<ConnectInfoPanel>();
    info.countries = Countries();
    info.statusTxt = *parts.status;
    info.CountryIcon = *parts.countryFlag;
    info.CountryName = *parts.countryName;
    info.countrySelectPanel = list;
    info.connectCtrl = ctrl;
    // The second half of the mutual link, possible only now that the info panel exists.
    list.connectInfoPanel = info;
    ButtonOf(parts.country).onClick += rt::Bind(&info, &ConnectInfoPanel::OnCountryClick);
    // Searches the sorted items and not the table, so that the flag path and the name shown come
    // from the very item the list offers.
    for (const auto& country : info.countries)
        if (country->Name == kFirstShown) {
            parts.countryFlag->SetSprite(country->Icon);
            parts.countryName->SetText(country->Name);
        }

    auto& timer = root.AddComponent<ConnectTimer>();
    timer.connectCtrl = ctrl;
    timer.timerTxt = *parts.timer;

    auto& look = root.AddComponent<ConnectLook>();
    look.connectCtrl = ctrl;
    // The same text object that the info panel holds as statusTxt, so two components work on one
    // line.
    look.status = *parts.status;
    // Parts has no pointer for the glow, so it is found by the name that MainMenuLayout::Build
    // gives it; a rename has to change both places.
    look.glow = *root.FindChild("Glow")->GetComponent<rt::Image>();

    // The layout leaves the pop-up active, and without this line it would cover the screen at the
    // start. It is hidden after its components are wired.
    parts.countryList->SetActive(false);
}

}  // namespace velmora

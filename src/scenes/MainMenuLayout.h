#pragma once

#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"

namespace velmora {

// Builds the widgets of the connection screen, without its logic, and
// tells the scene where the parts are. The pointers are for wiring while
// the scene is built; components keep Refs.
//
// Paths (from the root "MainMenu"): Status, Timer (the connection's time,
// under the status line), LoginButton, ConnectButton, DisconnectButton,
// Country (the selected country: Flag, Name), CountryList (the pop-up:
// Card/Close, Card/Search, Card/Viewport/Items with the rows and
// Card/Viewport/NoMatch) and BannerSpace, a strip at the bottom that nothing
// else uses, so that the banner covers nothing when it comes.
class MainMenuLayout {
public:
    static constexpr float kBannerSpaceHeight = 200.0f;

    struct Parts {
        rt::GameObject* root = nullptr;
        rt::GameObject* loginButton = nullptr;
        rt::GameObject* connectButton = nullptr;
        rt::GameObject* disconnectButton = nullptr;
        rt::Text* status = nullptr;
        rt::GameObject* country = nullptr;
        rt::Image* countryFlag = nullptr;
        rt::Text* countryName = nullptr;
        rt::GameObject* countryList = nullptr;
        rt::GameObject* listBackdrop = nullptr;
        rt::GameObject* listItems = nullptr;
        rt::GameObject* listClose = nullptr;
        rt::InputField* listSearch = nullptr;
        rt::ScrollRect* listScroll = nullptr;
        rt::GameObject* listNoMatch = nullptr;
        rt::Text* timer = nullptr;
    };

    static Parts Build();

private:
    // A line whose changes a screen reader announces (status, timer).
    static void Announced(rt::GameObject& line);
    static void BuildHeader(Parts& parts);
    static rt::GameObject& BuildRoundButton(const char* name, rt::GameObject& root, bool connected);
    static void BuildCountry(Parts& parts);
    static void BuildCountryList(Parts& parts);
};

}  // namespace velmora

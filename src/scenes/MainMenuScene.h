#pragma once

#include <memory>
#include <vector>

#include "connect/CountryItem.h"

namespace velmora {

// The connection screen, registered as the scene "MainMenu": the widgets of
// MainMenuLayout with the controller, the info panel, the country list and
// the round buttons' relays and animators wired together. Opens with the
// connect button appearing, the sign-in button shown, the list hidden and
// the first country displayed.
class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";

    static void Register();
    static void Build();
    // The countries the list offers, in its order; flags are under assets/.
    static std::vector<std::shared_ptr<CountryItem>> Countries();
};

}  // namespace velmora

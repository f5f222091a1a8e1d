#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "connect/ConnectCtrl.h"
#include "connect/CountryItem.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace velmora {

class SelectCountryPanel;

// The status line that follows the connection state, the selected country's
// flag and name, and the list of countries the picker offers. Picking a
// country only changes what is shown (and asks for an interstitial); it is
// not stored and does not touch the connection. Three seconds after it
// starts the panel asks once for the banner.
class ConnectInfoPanel : public rt::Component {
public:
    // Every country the list offers, in display order; the only copy.
    std::vector<std::shared_ptr<CountryItem>> countries;
    rt::Ref<rt::Text> statusTxt;
    rt::Ref<rt::Image> CountryIcon;  // shows the scene's first country until a pick
    rt::Ref<rt::Text> CountryName;
    rt::Ref<SelectCountryPanel> countrySelectPanel;
    rt::Ref<ConnectCtrl> connectCtrl;

    void Start() override;

    // Bound to the press on the selected-country display: shows the list.
    void OnCountryClick();
    // Listens to the list: shows the picked country and asks for an
    // interstitial, even when it is the country already shown. A null
    // record is refused with a log line and nothing changes.
    void OnCountrySelect(std::shared_ptr<CountryItem> info);

private:
    void OnConnectStateChanged();
    void ShowStatus(size_t index);
    rt::Task DelayShowBanner();

    // By ConnectState value.
    const std::array<std::string, 3> statusContent = {"Click the center button",
                                                      "VPN Connecting...", "VPN Connected"};
};

}  // namespace velmora

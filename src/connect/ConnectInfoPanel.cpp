#include "connect/ConnectInfoPanel.h"

#include "connect/SelectCountryPanel.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "session/SDKMgr.h"

namespace velmora {

namespace {
constexpr float kBannerDelaySeconds = 3.0f;
}

void ConnectInfoPanel::ShowStatus(size_t index) {
    statusTxt->SetText(statusContent[index]);
    rt::Trace::Emit("state", {{"component", "ConnectInfoPanel"}, {"status", statusContent[index]}});
}

void ConnectInfoPanel::Start() {
    ShowStatus(0);
    countrySelectPanel->OnCountrySelect += rt::Bind(this, &ConnectInfoPanel::OnCountrySelect);
    StartCoroutine(DelayShowBanner());
    connectCtrl->OnStateChanged += rt::Bind(this, &ConnectInfoPanel::OnConnectStateChanged);
}

rt::Task ConnectInfoPanel::DelayShowBanner() {
    co_await rt::WaitForSeconds(kBannerDelaySeconds);
    SDKMgr::ShowBanner();
}

void ConnectInfoPanel::OnConnectStateChanged() {
    auto index = static_cast<int32_t>(connectCtrl->State());
    if (index < 0 || index >= static_cast<int32_t>(statusContent.size()))
        return;
    ShowStatus(static_cast<size_t>(index));
}

void ConnectInfoPanel::OnCountryClick() {
    countrySelectPanel->GameObject().SetActive(true);
}

void ConnectInfoPanel::OnCountrySelect(std::shared_ptr<CountryItem> info) {
    if (!info) {
        rt::Debug::LogError("ConnectInfoPanel: a pick without a country; the display stays");
        return;
    }
    CountryIcon->SetSprite(info->Icon);
    CountryName->SetText(info->Name);
    SDKMgr::ShowInterstital("interstital", SDKBridge::SDKInterstitalAdCallbackDelegate(
                                               [](const SDKBridge::OptionalText&, int32_t) {}));
}

}  // namespace velmora

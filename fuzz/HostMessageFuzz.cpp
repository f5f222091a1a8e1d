// Feeds arbitrary texts to the bridge's handlers of host messages. The first
// byte picks the handler; the rest is the message text. Slots hold handlers
// and the host log switch is on, so every path of each handler runs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bridge/AndroidSDKBridge.h"
#include "runtime/core/Debug.h"
#include "sim/CallLog.h"
#include "sim/Phone.h"

namespace {

using velmora::AndroidSDKBridge;
using velmora::SDKBridge;

// The static's initializer runs on the first input alone, and the pointer keeps the phone
// installed for the whole process. The delegates are empty because what matters is that the slots
// are filled, not what they do.
void Prepare() {
    static std::shared_ptr<sim::Phone> phone = [] {
        rt::Debug::SetEchoToStderr(false);
        auto installed = sim::Phone::Install();
        AndroidSDKBridge::InitBridge({});
        AndroidSDKBridge::isEnableLog = true;
        AndroidSDKBridge::loginResultDelegate =
            SDKBridge::SdkloginResultDelegate([](bool, const auto&, const auto&, const auto&) {});
        AndroidSDKBridge::logoutResultDelegate = SDKBridge::SDKResultDelegate([](bool) {});
        AndroidSDKBridge::fbShareResultDelegate = SDKBridge::SDKResultDelegate([](bool) {});
        AndroidSDKBridge::kkShareResultDelegate = SDKBridge::SDKResultDelegate([](bool) {});
        AndroidSDKBridge::exitResultDelegate = SDKBridge::SDKResultDelegate([](bool) {});
        AndroidSDKBridge::onSdkReadyDelegate = SDKBridge::SDKLifeDelegate([] {});
        AndroidSDKBridge::onCutoutChangeDelegate =
            SDKBridge::OnCutoutChangeDelegate([](const auto&) {});
        return installed;
    }();
    (void)phone;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    // An empty input has no byte to choose a handler; past this check, size - 1 below cannot wrap
    // around.
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder is 0 to 5, so each byte value reaches a handler: 7 gives 1, which is
    // LogoutCallBack.
    switch (data[0] % 6) {
        case 0:
            AndroidSDKBridge::LoginCallBack(text);
            break;
        case 1:
            AndroidSDKBridge::LogoutCallBack(text);
            break;
        case 2:
            AndroidSDKBridge::ShareCallBack(text);
            break;
        case 3:
            AndroidSDKBridge::OnExitCallBack(text);
            break;
        case 4:
            AndroidSDKBridge::SdkLife(text);
            break;
        case 5:
            AndroidSDKBridge::OnCutoutChange(text);
            break;
    }
    // Emptied after each input, so the log does not grow over a long run or carry calls into the
    // next input.
    sim::CallLog::Instance().Clear();
    return 0;
}

/*
 * Forwards the app's calls to the static AndroidSDKBridge, moving each delegate along so that the
 * result slots there own it. In the other direction, Awake connects the host's messages by name,
 * and only LoginCallBack is passed on. GetConfig and NotifyAppPause end here without reaching the
 * Android side, and the delayed-invoke pair uses only the coroutine runtime.
 */
#include "bridge/SDKBridge.h"

#include "bridge/AndroidSDKBridge.h"
#include "runtime/core/GameObject.h"

namespace velmora {

void SDKBridge::Awake() {
    GameObject().SetName(ObjectName);
    // The guest identity the host reports is what Login answers with; the
    // other messages have no use in this app.
    RegisterMessage("LoginCallBack",
                    [](const std::string& json) { AndroidSDKBridge::LoginCallBack(json); });
    // These names get an empty handler, so such a message does not reach the function of the same
    // name in AndroidSDKBridge. To put one to use, take it off this list and register it as
    // LoginCallBack is.
    for (const char* ignored :
         {"SdkInitCallBack", "LogoutCallBack", "ShareCallBack", "AdCallBack", "OnExitCallBack",
          "SdkLife", "OnCutoutChange", "CaptureScreenShots"})
        RegisterMessage(ignored, [](const std::string&) {});
}

void SDKBridge::InitAdEventHandlers(SDKInterstitalDelegate interstitalDelegate,
                                    SDKRewardDelegate rewardDelegate) {
    AndroidSDKBridge::InitAdEventHandlers(std::move(interstitalDelegate),
                                          std::move(rewardDelegate));
}

void SDKBridge::InitBridge(SDKLifeDelegate sdkDelegate) {
    AndroidSDKBridge::InitBridge(std::move(sdkDelegate));
}

void SDKBridge::InitSdk(SDKResultDelegate sdkDelegate) {
    AndroidSDKBridge::InitSdk(std::move(sdkDelegate));
}

void SDKBridge::Login(SdkloginResultDelegate sdkDelegate, PlatformDef platformDef) {
    AndroidSDKBridge::Login(std::move(sdkDelegate), platformDef);
}

void SDKBridge::NotifyAppPause(bool /*pause*/) {}

void SDKBridge::OpenMarketDetailPage() {
    AndroidSDKBridge::OpenMarketDetailPage();
}

void SDKBridge::TrackEvent(const std::string& eventName, const std::string& eventToken) {
    AndroidSDKBridge::TrackEvent(eventName, eventToken);
}

void SDKBridge::CloseGame() {
    AndroidSDKBridge::CloseGame();
}

std::optional<BasicInfo> SDKBridge::GetBasicInfo() {
    return AndroidSDKBridge::GetBasicInfo();
}

// No configuration is looked up: the key is unused and each caller gets its own default back.
std::string SDKBridge::GetConfig(const std::string& /*key*/, const std::string& defaultVal) {
    return defaultVal;
}

void SDKBridge::ShowPrivacyPolicy() {
    AndroidSDKBridge::ShowPrivacyPolicy();
}

void SDKBridge::Vibrate(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                        int32_t repeat) {
    AndroidSDKBridge::Vibrate(timings, amplitudes, repeat);
}

void SDKBridge::ShowToast(const std::string& msg) {
    AndroidSDKBridge::ShowToast(msg);
}

void SDKBridge::ShowInterstital(const OptionalText& placementName,
                                SDKInterstitalAdCallbackDelegate sdkDelegate) {
    AndroidSDKBridge::ShowInterstital(placementName, std::move(sdkDelegate));
}

void SDKBridge::ShowRewardedVideo(const OptionalText& placementName,
                                  SDKRewardedVideoAdCallbackDelegate sdkDelegate) {
    AndroidSDKBridge::ShowRewardedVideo(placementName, std::move(sdkDelegate));
}

void SDKBridge::ShowBanner() {
    AndroidSDKBridge::ShowBanner();
}

void SDKBridge::HideBanner() {
    AndroidSDKBridge::HideBanner();
}

void SDKBridge::LoadRewardedAd() {
    AndroidSDKBridge::LoadRewardedAd();
}

void SDKBridge::LoadInterstital() {
    AndroidSDKBridge::LoadInterstitial();
}

// The parameters are taken by value because the coroutine resumes after its caller has returned;
// references could dangle by then. An empty action still waits, then does nothing.
rt::Task SDKBridge::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    co_await rt::WaitForSeconds(delaySeconds);
    if (action)
        action();
}

// Returns at once; the action runs later, from the coroutine started on the given component.
void SDKBridge::StartDelayedInvoke(rt::Component& component, std::function<void()> action,
                                   float delaySeconds) {
    component.StartCoroutine(DelayToInvokeDo(std::move(action), delaySeconds));
}

}  // namespace velmora

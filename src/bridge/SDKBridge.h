#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/BasicInfo.h"
#include "bridge/GameRoleInfo.h"
#include "bridge/PlatformDef.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/Task.h"

namespace velmora {

// The one way from the app to the device, the host SDK, the ad SDK and the
// Facebook SDK. Every operation is static; what it does is one of three
// things: forwarded to AndroidSDKBridge, answered here with a fixed value,
// or accepted and ignored (it returns at once and touches no state).
// Results come back through the delegates given, never as errors: the bridge
// raises nothing to its callers.
//
// The same class is the scene component that receives the host's messages:
// when it is created it renames its object "sdkBridge", the name the host
// addresses. All nine host messages are received; the guest identity of
// "LoginCallBack" is handed to AndroidSDKBridge, the other eight are ignored.
class SDKBridge : public rt::Component {
public:
    using OptionalText = std::optional<std::string>;

    using SDKLifeDelegate = rt::Delegate<>;
    using SDKResultDelegate = rt::Delegate<bool>;
    using SdkloginResultDelegate =
        rt::Delegate<bool, const OptionalText& /*userId*/, const OptionalText& /*token*/,
                     const OptionalText& /*desc*/>;
    // Callback types: 1 loaded, 2 load failed.
    using SDKInterstitalDelegate = rt::Delegate<int32_t>;
    using SDKRewardDelegate = rt::Delegate<int32_t>;
    // Callback types: 3 shown, 2 not ready.
    using SDKInterstitalAdCallbackDelegate =
        rt::Delegate<const OptionalText& /*placementName*/, int32_t>;
    // Callback types: 3 reward earned, 2 unavailable or failed to display.
    using SDKRewardedVideoAdCallbackDelegate =
        rt::Delegate<const OptionalText& /*placementName*/, int32_t, bool /*rewarded*/>;
    using SDKBannerAdCallbackDelegate =
        rt::Delegate<const OptionalText& /*placementName*/, int32_t>;
    using SDKOfferwallAdCallbackDelegate =
        rt::Delegate<const OptionalText& /*placementName*/, int32_t /*callbackType*/,
                     int32_t /*credits*/, int32_t /*totalCredits*/, bool /*totalCreditsFlag*/>;
    using OnCutoutChangeDelegate = rt::Delegate<const std::vector<int32_t>& /*cutouts*/>;

    static constexpr const char* ObjectName = "sdkBridge";

    void Awake() override;

    // Forwarded to AndroidSDKBridge.
    static void InitAdEventHandlers(SDKInterstitalDelegate interstitalDelegate,
                                    SDKRewardDelegate rewardDelegate);
    static void InitBridge(SDKLifeDelegate sdkDelegate);
    static void InitSdk(SDKResultDelegate sdkDelegate);
    static void Login(SdkloginResultDelegate sdkDelegate, PlatformDef platformDef);
    static void NotifyAppPause(bool pause);
    static void OpenMarketDetailPage();
    static void TrackEvent(const std::string& eventName, const std::string& eventToken);
    static void CloseGame();
    static std::optional<BasicInfo> GetBasicInfo();
    static std::string GetConfig(const std::string& key, const std::string& defaultVal);
    static void ShowPrivacyPolicy();
    static void Vibrate(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                        int32_t repeat);
    static void ShowToast(const std::string& msg);
    static void ShowInterstital(const OptionalText& placementName,
                                SDKInterstitalAdCallbackDelegate sdkDelegate);
    static void ShowRewardedVideo(const OptionalText& placementName,
                                  SDKRewardedVideoAdCallbackDelegate sdkDelegate);
    static void ShowBanner();
    static void HideBanner();
    static void LoadRewardedAd();
    static void LoadInterstital();

    // Answered here.
    static int32_t GetFlavors() { return -1; }
    static std::string GetSdkEnvironment() { return ""; }
    static bool IsMobileContected() { return false; }
    static bool IsNetworkContected() { return true; }
    static bool IsAppInstalled(const std::string& /*packageName*/) { return true; }
    static std::string GetBasicInfoJson() { return ""; }
    static int32_t GetNotchHeight() { return 0; }

    // Accepted and ignored.
    static void OnGameReady() {}
    static void Logout(SDKResultDelegate /*sdkDelegate*/) {}
    static void ShareWithFb(const OptionalText& /*shareUrl*/, const std::string& /*imgPath*/,
                            SDKResultDelegate /*sdkDelegate*/) {}
    static void RateUs() {}
    static void OnCreateRoleSuc(const GameRoleInfo& /*roleInfo*/) {}
    static void OnCreateRoleFail(const std::string& /*eCode*/, const std::string& /*msg*/) {}
    static void OnLoginServerSuc(const GameRoleInfo& /*roleInfo*/) {}
    static void OnLoginServerFail(const std::string& /*eCode*/, const std::string& /*msg*/) {}
    static void UpdateRoleInfo(const GameRoleInfo& /*roleInfo*/) {}
    static void SetUserProperty(const std::map<std::string, std::string>& /*properties*/) {}
    static void SensorsTrack(const std::string& /*eventId*/,
                             const std::map<std::string, std::string>& /*properties*/) {}
    static void ShowExitDialog(SDKResultDelegate /*sdkDelegate*/) {}
    static void VantuLog(const std::string& /*msg*/) {}
    static void ShowOfferwall(const OptionalText& /*placementName*/,
                              SDKOfferwallAdCallbackDelegate /*sdkDelegate*/) {}
    static void Mailto(const std::string& /*mailAdress*/, const std::string& /*subject*/,
                       const std::string& /*content*/) {}
    static void ShowWebDialog(const std::string& /*url*/, const std::string& /*errorPage*/) {}
    static void ShowTermsOfService() {}
    static void CancelVibrate() {}
    static void SetOnCutoutChangeDelegate(OnCutoutChangeDelegate /*sdkDelegate*/) {}

    // A timed task that waits delaySeconds of running time, then invokes
    // action once.
    static rt::Task DelayToInvokeDo(std::function<void()> action, float delaySeconds);
    // Starts DelayToInvokeDo on the component, so it ends with the component
    // (or its object's deactivation) if that comes first.
    static void StartDelayedInvoke(rt::Component& component, std::function<void()> action,
                                   float delaySeconds);
};

}  // namespace velmora

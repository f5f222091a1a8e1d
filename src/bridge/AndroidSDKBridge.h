#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridge/BasicInfo.h"
#include "bridge/GameRoleInfo.h"
#include "bridge/PlatformDef.h"
#include "bridge/SDKBridge.h"
#include "runtime/core/Errors.h"
#include "runtime/platform/AdSdk.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/Object.h"

namespace velmora {

// The Android side of the bridge: static operations and state only. It
// owns the Java handles, the ad units, the result slots through which
// answers go back to callers, and the initialisation status. Everything
// runs on the main thread.
//
// Each result slot is written (replaced) by the operation that asks for
// that kind of answer and is never cleared after use, so the newest caller
// hears every later answer; handlers can also be added and removed
// directly. Invoking an empty slot does nothing.
//
// Host calls are instance calls on `jo`. A host call that cannot be made
// (no activity yet, or the Java side raising) is logged on the platform log
// and answers the default, so no error reaches the caller.
class AndroidSDKBridge {
public:
    AndroidSDKBridge() = delete;

    using OptionalText = SDKBridge::OptionalText;

    // The ad settings. The unit ids are the deployment's (settings
    // "ads.interstitialUnit", "ads.rewardedUnit", "ads.bannerUnit"), read
    // when InitSdk starts the services; empty means not set.
    static inline std::string Ad_UserId = "Velmora";
    static inline std::string AdUnit_interstitial;
    static inline std::string AdUnit_reward;
    static inline std::string AdUnit_banner;

    static inline SDKBridge::SDKLifeDelegate onSdkReadyDelegate;
    static inline SDKBridge::SDKResultDelegate initResultDelegate;
    static inline SDKBridge::SDKResultDelegate logoutResultDelegate;
    static inline SDKBridge::SDKResultDelegate fbShareResultDelegate;
    static inline SDKBridge::SDKResultDelegate kkShareResultDelegate;
    static inline SDKBridge::SDKResultDelegate exitResultDelegate;
    static inline SDKBridge::SdkloginResultDelegate loginResultDelegate;
    static inline SDKBridge::SDKRewardedVideoAdCallbackDelegate rewardeVideoAdCallbackDelegate;
    static inline SDKBridge::SDKInterstitalAdCallbackDelegate interstitalAdCallbackDelegate;
    static inline SDKBridge::SDKBannerAdCallbackDelegate bannerAdCallbackDelegate;
    static inline SDKBridge::SDKOfferwallAdCallbackDelegate offerwallAdCallbackDelegate;
    static inline SDKBridge::OnCutoutChangeDelegate onCutoutChangeDelegate;
    static inline SDKBridge::SDKInterstitalDelegate adInterstitalDelegate;
    static inline SDKBridge::SDKRewardDelegate adRewardDelegate;

    // 2: idle (nothing initialised, or the last result delivered);
    // 0: services initialised, result not yet delivered.
    static inline int32_t tempInitStatus = 2;

    static inline rt::java::Class jc;
    static inline rt::java::Object jo;

    // The switch of VantuLog; no operation changes it.
    static inline bool isEnableLog = false;

    static inline OptionalText loginUserId;
    static inline OptionalText loginUserToken;
    // The last Login was answered without a token: the host's LoginCallBack
    // is what completes it. Any other LoginCallBack answers nobody.
    static inline bool loginAwaitsHost = false;

    static inline std::optional<std::vector<int32_t>> lastCutouts;

    // Initialisation and login.
    static void InitAdEventHandlers(SDKBridge::SDKInterstitalDelegate interstitalDelegate,
                                    SDKBridge::SDKRewardDelegate rewardDelegate);
    static void InitBridge(SDKBridge::SDKLifeDelegate sdkDelegate);
    static void InitSdk(SDKBridge::SDKResultDelegate sdkDelegate);
    static void Login(SDKBridge::SdkloginResultDelegate sdkDelegate, PlatformDef platformDef);
    static void Logout(SDKBridge::SDKResultDelegate sdkDelegate);
    static void VantuLog(const std::string& msg);

    // The host's answers. Texts are outside input: one that is not what the
    // handler expects ends it without invoking a slot.
    static void LoginCallBack(const std::string& json);
    static void LogoutCallBack(const std::string& statusCode);
    static void ShareCallBack(const std::string& json);
    static void OnExitCallBack(const std::string& statusCode);
    static void SdkLife(const std::string& lifeName);

    static void OnFacebookInitComplete();
    static void OnFacebookHideVantu(bool isGameShown);

    static bool IsNullOrWhiteSpace(const OptionalText& value);
    static std::string GetBasicInfoJson() { return ""; }
    static std::optional<BasicInfo> GetBasicInfo();

    // The ad adapter.
    static void AddAdHandlers();
    static void LoadInterstitial();
    static void LoadRewardedAd();
    static void LoadBanner();
    static void ShowInterstital(const OptionalText& placementName,
                                SDKBridge::SDKInterstitalAdCallbackDelegate sdkDelegate);
    static void ShowRewardedVideo(const OptionalText& placementName,
                                  SDKBridge::SDKRewardedVideoAdCallbackDelegate sdkDelegate);
    static void ShowBanner();
    static void HideBanner();
    static void ShowOfferwall(const OptionalText& placementName,
                              SDKBridge::SDKOfferwallAdCallbackDelegate sdkDelegate);

    static void OnSdkInitializedEvent(const rt::AdSdkConfiguration& configuration);
    static void OnInterstitialLoadedEvent(const std::string& adUnitId);
    static void OnInterstitialFailedEvent(const std::string& adUnitId, const rt::AdError& error);
    static void InterstitialFailedToDisplayEvent(const std::string& adUnitId,
                                                 const rt::AdError& error);
    static void OnInterstitialDismissedEvent(const std::string& adUnitId);
    static void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    static void OnRewardedAdFailedEvent(const std::string& adUnitId, const rt::AdError& error);
    static void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                 const rt::AdError& error);
    static void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    static void OnRewardedAdClickedEvent(const std::string& adUnitId);
    static void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    static void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                const rt::AdReward& reward);

    // Device and platform services.
    static void ShowToast(const std::string& msg);
    static void ShareWithFb(const OptionalText& shareUrl, const std::string& imgPath,
                            SDKBridge::SDKResultDelegate sdkDelegate);
    static void RateUs();
    static int32_t GetFlavors();
    static std::string GetSdkEnvironment();
    static void OnCreateRoleSuc(const GameRoleInfo& roleInfo);
    static void OnCreateRoleFail(const std::string& eCode, const std::string& msg);
    static void OnLoginServerSuc(const GameRoleInfo& roleInfo);
    static void OnLoginServerFail(const std::string& eCode, const std::string& msg);
    static void UpdateRoleInfo(const GameRoleInfo& roleInfo);
    static void SensorsTrack(const std::string& eventId,
                             const std::map<std::string, std::string>& properties);
    static void ShowExitDialog(SDKBridge::SDKResultDelegate sdkDelegate);
    static bool IsMobileContected();
    static bool IsNetworkContected();
    static bool IsAppInstalled(const std::string& packageName);
    static void Mailto(const std::string& mailAdress, const std::string& subject,
                       const std::string& content);
    static void ShowWebDialog(const std::string& url, const std::string& errorPage);
    static void ShowTermsOfService();
    static void CancelVibrate();
    static int32_t GetNotchHeight();
    static void SetOnCutoutChangeDelegate(SDKBridge::OnCutoutChangeDelegate sdkDelegate);
    static void OnCutoutChange(const std::string& json);
    static void CaptureScreenShots(const std::string& fileName);
    static void CloseGame();
    static void Vibrate(const std::vector<int64_t>& /*timings*/,
                        const std::vector<int32_t>& /*amplitudes*/, int32_t /*repeat*/) {}
    static void ShowPrivacyPolicy() {}
    static void TrackEvent(const std::string& /*eventName*/, const std::string& /*eventToken*/) {}
    static void OpenMarketDetailPage() {}
    static void SetUserProperty(const std::map<std::string, std::string>& /*properties*/) {}

private:
    static void SetInitResult();
    static void ReadAdSettings();
    // An instance call on jo that never raises: a failure is logged and
    // gives R's default.
    template <class R = void, class... A>
    static R HostCall(const std::string& method, A&&... args);
    static void LogHostFailure(const std::string& method, const std::string& reason);
};

template <class R, class... A>
R AndroidSDKBridge::HostCall(const std::string& method, A&&... args) {
    try {
        return jo.Call<R>(method, std::forward<A>(args)...);
    } catch (const rt::Error& e) {
        LogHostFailure(method, e.what());
    }
    if constexpr (!std::is_void_v<R>)
        return R{};
}

}  // namespace velmora

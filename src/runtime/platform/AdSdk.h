#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Delegate.h"

namespace rt {

// What the ad SDK reports with its initialised event.
struct AdSdkConfiguration {
    std::string countryCode;
};

struct AdError {
    int32_t code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The ad-mediation SDK the bridge drives: a key and a user id, a start that
// ends in SdkInitialized, interstitial and rewarded units that are loaded,
// asked for readiness and shown, and a banner. Everything runs on the main
// thread: requests are made there and events are raised there, each with the
// unit id it concerns. A request before the SDK has started, or for a unit
// the account does not know, ends in the unit's failure event.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void InitializeSdk() = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    // A created banner stays hidden until ShowBanner.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, const Color& color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    Event<const AdSdkConfiguration&> SdkInitialized;
    Event<const std::string&> InterstitialLoaded;
    Event<const std::string&, const AdError&> InterstitialLoadFailed;
    Event<const std::string&, const AdError&> InterstitialFailedToDisplay;
    Event<const std::string&> InterstitialHidden;
    Event<const std::string&> RewardedAdLoaded;
    Event<const std::string&, const AdError&> RewardedAdLoadFailed;
    Event<const std::string&, const AdError&> RewardedAdFailedToDisplay;
    Event<const std::string&> RewardedAdDisplayed;
    Event<const std::string&> RewardedAdClicked;
    Event<const std::string&> RewardedAdHidden;
    Event<const std::string&, const AdReward&> RewardedAdReceivedReward;

    // The SDK the app talks to: the installed one, or a NullAdSdk until one
    // is installed. Installing replaces it; handlers subscribed to the old
    // one stay with it.
    static void Install(std::shared_ptr<AdSdk> sdk);
    static AdSdk& Current();
};

}  // namespace rt

// The ad adapter of AndroidSDKBridge: the ad SDK's events turned into the
// small result codes of the bridge's delegates.
#include "bridge/AndroidSDKBridge.h"

#include "runtime/core/Debug.h"

namespace velmora {

namespace {
// These codes serve two audiences: the load listeners receive kLoaded or kFailed, while the
// callbacks given to a show call receive kShown or kFailed. A 2 therefore means "did not load" in
// one place and "was not shown" in the other.
constexpr int32_t kLoaded = 1;
constexpr int32_t kFailed = 2;
constexpr int32_t kShown = 3;
}  // namespace

// The handlers are static functions, so the subscriptions need no object kept alive.
// OnSdkInitializedEvent is not among them and has to be connected separately.
void AndroidSDKBridge::AddAdHandlers() {
    rt::AdSdk& ads = rt::AdSdk::Current();
    ads.InterstitialLoaded += &OnInterstitialLoadedEvent;
    ads.InterstitialLoadFailed += &OnInterstitialFailedEvent;
    ads.InterstitialFailedToDisplay += &InterstitialFailedToDisplayEvent;
    ads.InterstitialHidden += &OnInterstitialDismissedEvent;
    ads.RewardedAdLoaded += &OnRewardedAdLoadedEvent;
    ads.RewardedAdLoadFailed += &OnRewardedAdFailedEvent;
    ads.RewardedAdFailedToDisplay += &OnRewardedAdFailedToDisplayEvent;
    ads.RewardedAdDisplayed += &OnRewardedAdDisplayedEvent;
    ads.RewardedAdClicked += &OnRewardedAdClickedEvent;
    ads.RewardedAdHidden += &OnRewardedAdDismissedEvent;
    ads.RewardedAdReceivedReward += &OnRewardedAdReceivedRewardEvent;
}

// Starts the first interstitial load and creates the banner. No rewarded ad is requested here;
// that begins with a call to LoadRewardedAd.
void AndroidSDKBridge::OnSdkInitializedEvent(const rt::AdSdkConfiguration& /*configuration*/) {
    LoadInterstitial();
    LoadBanner();
}

// Returns before the outcome is known: it arrives as a loaded or failed event, which passes a code
// to adInterstitalDelegate.
void AndroidSDKBridge::LoadInterstitial() {
    rt::AdSdk::Current().LoadInterstitial(AdUnit_interstitial);
}

void AndroidSDKBridge::LoadRewardedAd() {
    rt::AdSdk::Current().LoadRewardedAd(AdUnit_reward);
}

void AndroidSDKBridge::LoadBanner() {
    // An unset unit means the app runs without a banner. ShowBanner and HideBanner make the same
    // test, so they do not name a banner that was skipped here.
    if (AdUnit_banner.empty())
        return;
    rt::AdSdk& ads = rt::AdSdk::Current();
    ads.CreateBanner(AdUnit_banner, rt::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(AdUnit_banner, rt::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void AndroidSDKBridge::ShowInterstital(const OptionalText& placementName,
                                       SDKBridge::SDKInterstitalAdCallbackDelegate sdkDelegate) {
    VantuLog("ShowInterstital");
    // Stored before the readiness test because both branches answer through the slot.
    interstitalAdCallbackDelegate = std::move(sdkDelegate);
    rt::AdSdk& ads = rt::AdSdk::Current();
    if (ads.IsInterstitialReady(AdUnit_interstitial)) {
        ads.ShowInterstitial(AdUnit_interstitial);
        // Answered as shown at once, not when the ad closes.
        interstitalAdCallbackDelegate.Invoke(std::nullopt, kShown);
    } else {
        // Only this refusal carries the placement name back; the shown answer passes none.
        interstitalAdCallbackDelegate.Invoke(placementName, kFailed);
    }
}

// Three answers are possible: (placementName, 2, false) at once when no ad is ready, (none, 2,
// false) later when display fails, and (none, 3, true) later when the reward is earned.
void AndroidSDKBridge::ShowRewardedVideo(
    const OptionalText& placementName, SDKBridge::SDKRewardedVideoAdCallbackDelegate sdkDelegate) {
    VantuLog("ShowRewardedVideo");
    // Must be in place before the ad is shown, since the later events find the caller only through
    // this slot.
    rewardeVideoAdCallbackDelegate = std::move(sdkDelegate);
    rt::AdSdk& ads = rt::AdSdk::Current();
    if (ads.IsRewardedAdReady(AdUnit_reward)) {
        // The outcome comes later, with the reward or a display failure.
        ads.ShowRewardedAd(AdUnit_reward);
        // Leaves without an answer so that the refusal below is not sent for an ad that is
        // starting.
        return;
    }
    rewardeVideoAdCallbackDelegate.Invoke(placementName, kFailed, false);
    rt::Debug::Log("ShowRewardedVideo: no rewarded video is available");
}

void AndroidSDKBridge::ShowBanner() {
    if (!AdUnit_banner.empty())
        rt::AdSdk::Current().ShowBanner(AdUnit_banner);
}

void AndroidSDKBridge::HideBanner() {
    if (!AdUnit_banner.empty())
        rt::AdSdk::Current().HideBanner(AdUnit_banner);
}

// Goes to the Java host, not the ad SDK. If the host call fails, it is logged and the delegate is
// not invoked here.
void AndroidSDKBridge::ShowOfferwall(const OptionalText& placementName,
                                     SDKBridge::SDKOfferwallAdCallbackDelegate sdkDelegate) {
    VantuLog("ShowOfferwall");
    offerwallAdCallbackDelegate = std::move(sdkDelegate);
    HostCall("showOfferwall", placementName);
}

void AndroidSDKBridge::OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) {
    adInterstitalDelegate.Invoke(kLoaded);
}

// Starts no new load, so any retry is up to whoever receives kFailed.
void AndroidSDKBridge::OnInterstitialFailedEvent(const std::string& /*adUnitId*/,
                                                 const rt::AdError& /*error*/) {
    adInterstitalDelegate.Invoke(kFailed);
}

// Only prepares the next ad: ShowInterstital has already given its caller an answer.
void AndroidSDKBridge::InterstitialFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                        const rt::AdError& /*error*/) {
    LoadInterstitial();
}

// An interstitial is used up by one showing, so the next is requested as soon as this one closes.
void AndroidSDKBridge::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/) {
    LoadInterstitial();
}

void AndroidSDKBridge::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) {
    adRewardDelegate.Invoke(kLoaded);
}

void AndroidSDKBridge::OnRewardedAdFailedEvent(const std::string& /*adUnitId*/,
                                               const rt::AdError& /*error*/) {
    adRewardDelegate.Invoke(kFailed);
}

void AndroidSDKBridge::OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/,
                                                        const rt::AdError& /*error*/) {
    // Requested before the callback runs, so the next load is under way whatever the callback
    // does.
    LoadRewardedAd();
    rewardeVideoAdCallbackDelegate.Invoke(std::nullopt, kFailed, false);
}

// Display alone gives no answer, because for rewarded ads kShown is reported together with the
// reward.
void AndroidSDKBridge::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/) {}

void AndroidSDKBridge::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/) {}

// Replaces the used ad and leaves the result slot alone; the reward has its own event.
void AndroidSDKBridge::OnRewardedAdDismissedEvent(const std::string& /*adUnitId*/) {
    LoadRewardedAd();
}

// The SDK's reward details are dropped: the caller learns only that a reward was earned and
// decides itself what to grant.
void AndroidSDKBridge::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                       const rt::AdReward& /*reward*/) {
    rewardeVideoAdCallbackDelegate.Invoke(std::nullopt, kShown, true);
}

}  // namespace velmora

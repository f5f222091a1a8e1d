#pragma once

#include "runtime/platform/AdSdk.h"

namespace rt {

// No ad SDK (desktop mode): requests are accepted and nothing happens;
// nothing is ever ready and no event is raised.
class NullAdSdk : public AdSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void InitializeSdk() override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerBackgroundColor(const std::string&, const Color&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
};

}  // namespace rt

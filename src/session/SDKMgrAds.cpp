// The session manager's advertisements: interstitials, rewarded videos, the
// banner and the events tracked around them.
#include "session/SDKMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Task.h"
#include "runtime/core/Time.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/Settings.h"
#include "session/EventName.h"
#include "userstate/UserModel.h"
#include "util/Logw.h"
#include "util/UtilTools.h"

namespace velmora {

namespace {

void NotifyWait(int32_t code) {
    Param param(code);
    Dispatcher::Instance().Notify(EventName::UI_ShowOrHideWait, &param);
}

}  // namespace

// --- advertisements ---

void SDKMgr::ShowInterstital(const std::string& placementName,
                             SDKBridge::SDKInterstitalAdCallbackDelegate sdkDelegate) {
    NotifyWait(1);
    OnInterstitalCallBack = std::move(sdkDelegate);
    TrackEvent(placementName, "");
    if (HostSkipped()) {
        OnInterstitalReward(placementName, 3);
        return;
    }
    SDKBridge::ShowInterstital(
        placementName,
        SDKBridge::SDKInterstitalAdCallbackDelegate::HandlerType(&SDKMgr::OnInterstitalReward));
}

void SDKMgr::OnInterstitalReward(const SDKBridge::OptionalText& placementName,
                                 int32_t callbackType) {
    NotifyWait(0);
    if (callbackType == 3) {
        UserModel::Instance().SetInterstitialAdTimeSetCD();
        Logw::Log("SetNextAdTimeSetCD");
    }
    if (OnInterstitalCallBack)
        OnInterstitalCallBack.Invoke(placementName, callbackType);
}

void SDKMgr::ShowRewardedVideo(const std::string& placementName,
                               SDKBridge::SDKRewardedVideoAdCallbackDelegate sdkDelegate) {
    NotifyWait(1);
    const float now = rt::Time::RunningTime();
    if (now - lastClickTime > 5.0f) {
        TrackEvent(placementName);
        const std::string token = EventToken(placementName);
        if (!UtilTools::IsNullOrEmpty(token))
            TrackEvent(placementName, token);
        lastClickTime = now;
    }
    OnVideoCallBack = std::move(sdkDelegate);
    if (HostSkipped()) {
        OnReward(placementName, 3, true);
        return;
    }
    SDKBridge::ShowRewardedVideo(
        placementName,
        SDKBridge::SDKRewardedVideoAdCallbackDelegate::HandlerType(&SDKMgr::OnReward));
}

void SDKMgr::OnReward(const SDKBridge::OptionalText& placementName, int32_t callbackType,
                      bool rewarded) {
    NotifyWait(0);
    if (callbackType == 2)
        SDKBridge::ShowToast("Video unavailable. Please try again later.");
    if (callbackType == 3) {
        Logw::Log("SetVideoTime");
        if (rewarded) {
            WatchVideoClose.Invoke();
            WatchVideoSuss.Invoke();
        }
    }
    if (OnVideoCallBack)
        OnVideoCallBack.Invoke(placementName, callbackType, rewarded);
}

void SDKMgr::ShowBanner() {
    if (!HostSkipped())
        SDKBridge::ShowBanner();
}

void SDKMgr::HideBanner() {
    if (!HostSkipped())
        SDKBridge::HideBanner();
}

void SDKMgr::ShowOfferwall(const std::string& placementName,
                           SDKBridge::SDKOfferwallAdCallbackDelegate sdkDelegate) {
    (void)placementName;
    (void)sdkDelegate;
}

void SDKMgr::TrackEvent(const std::string& eventName, const std::string& eventToken) {
    if (HostSkipped())
        return;
    rt::Trace::Emit("session",
                    {{"op", "TrackEvent"}, {"eventName", eventName}, {"eventToken", eventToken}});
    SDKBridge::TrackEvent(eventName, eventToken);
}

void SDKMgr::TrackEvent(const std::string& eventName) {
    TrackEvent(eventName, "");
}

std::string SDKMgr::EventToken(const std::string& placementName) {
    static const char* const kPlacements[] = {
        "reward_luckybox",       "reward_victory",   "reward_diamandshop",
        "reward_supplypackage",  "reward_energy",    "reward_failsupplybox",
        "reward_earning3X",      "reward_guntrial",  "reward_newlevelgun",
        "reward_offlineearning", "reward_turntable", "reward_failearning3X"};
    if (std::find(std::begin(kPlacements), std::end(kPlacements), placementName) ==
        std::end(kPlacements))
        return {};
    const std::string path = "session.eventTokens." + placementName;
    std::string token = rt::Settings::Instance().GetString(path, "");
    const bool wellFormed =
        token.size() == 6 && std::all_of(token.begin(), token.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
    if (!token.empty() && !wellFormed) {
        rt::Debug::LogWarning("Settings \"" + path +
                              "\" is not six lower-case letters and digits; no token is sent");
        return {};
    }
    return token;
}

void SDKMgr::OnInterstitalAdHandler(int32_t callbackType) {
    if (callbackType == 2) {
        ++retryAttemptInterstitial;
        StartCoroutine(LoadInterstital(std::pow(2.0f, std::min(6, retryAttemptInterstitial))));
    } else if (callbackType == 1) {
        retryAttemptInterstitial = 0;
    }
}

void SDKMgr::OnRewardAdHandler(int32_t callbackType) {
    if (callbackType == 2) {
        ++retryAttemptReward;
        StartCoroutine(LoadRewardedAd(std::pow(2.0f, std::min(6, retryAttemptReward))));
    } else if (callbackType == 1) {
        retryAttemptReward = 0;
    }
}

rt::Task SDKMgr::LoadInterstital(float delaySeconds) {
    co_await rt::WaitForSeconds(delaySeconds);
    SDKBridge::LoadInterstital();
}

rt::Task SDKMgr::LoadRewardedAd(float delaySeconds) {
    co_await rt::WaitForSeconds(delaySeconds);
    SDKBridge::LoadRewardedAd();
}

}  // namespace velmora

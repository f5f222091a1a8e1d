#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/SDKBridge.h"
#include "framework/DispatchArgs.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"
#include "runtime/platform/java/Object.h"
#include "session/LoginDelegate.h"
#include "session/LoginScene.h"

namespace velmora {

// The session manager: one component of the start-up scene, kept across
// scene loads for the whole run. It brings up the bridge and the host SDK,
// logs in as a guest and has the login verified by the backend, recording
// the progress on the start-up scene's LoginScene; it runs the user
// sign-in, presents advertisements and forwards host services.
//
// Desktop mode (IsWindows) has no host: host calls are skipped, a sign-in
// answers false at once and advertisements complete at once. noSdk makes
// the advertisement and service operations behave the same on the phone.
//
// Everything runs on the main thread. Callbacks may be called before the
// operation that asked for them returns. The progress targets, the tracking
// events and the share hand-over are traced (kinds "state" and "session");
// the login token reaches no log line and no trace.
class SDKMgr : public rt::Component {
public:
    // The name of the scene object that carries the session manager; the
    // host addresses "CheckLoginCallback" and "LoginCallback" to it.
    static constexpr const char* kObjectName = "SDKMgr";
    // The backend's paths, below its base address (settings "backend.baseUrl").
    static constexpr const char* kForceLoginPath = "/api/open/force_login";
    static constexpr const char* kVerifyLoginPath = "/api/open/verify_login";
    // A backend request not answered within this many seconds has failed.
    static constexpr float kBackendTimeoutSeconds = 10.0f;
    // A backend answer longer than this counts as a failed request; the
    // transfer stops when it is passed.
    static constexpr size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr const char* kShareImageName = "fbShareImage.png";
    // How long after the capture SharePicWithFb hands the picture on.
    static constexpr float kShareDelaySeconds = 0.5f;
    // Where SharePicWithFb writes the picture.
    static std::string ShareImagePath();
    // Desktop mode or noSdk: ads and the host's services are not called.
    static bool HostSkipped() { return IsWindows() || noSdk; }

    static inline const std::string GAME_NAME = "Velmora";
    static rt::Ref<SDKMgr> Instacne;
    static bool noSdk;

    // Seconds and hours configured on the component in the scene; copied
    // into the user model after the guest login.
    int32_t interstitial_cd = 0;
    int32_t video_cd = 0;
    int32_t game_hour = 24;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- start-up and sign-in ---
    static bool IsWindows();
    // Starts the host's sign-in check; it answers through CheckLoginCallback.
    static void CheckLogin();
    void CheckLoginCallback(const std::string& result);
    // Requests the user sign-in. A request made while another is in progress
    // is dropped and its callback never called; an accepted one is answered
    // exactly once.
    static void doLogin(LoginDelegate callback, bool isFirstPage);
    void LoginCallback(const std::string& result);

    static rt::java::Object GetAndroidActivity();
    static std::string GetPackageName();
    static int32_t GetAndroidIconId();

    // --- advertisements ---
    static SDKBridge::SDKInterstitalAdCallbackDelegate OnInterstitalCallBack;
    static SDKBridge::SDKRewardedVideoAdCallbackDelegate OnVideoCallBack;
    // Run when a rewarded video ends with its reward: WatchVideoClose first
    // (the user model's list, holding its SetVideoTime once the model
    // exists), then WatchVideoSuss.
    static rt::Delegate<> WatchVideoSuss;
    static rt::Delegate<>& WatchVideoClose;

    static void ShowInterstital(const std::string& placementName,
                                SDKBridge::SDKInterstitalAdCallbackDelegate sdkDelegate);
    static void OnInterstitalReward(const SDKBridge::OptionalText& placementName,
                                    int32_t callbackType);
    static void ShowRewardedVideo(const std::string& placementName,
                                  SDKBridge::SDKRewardedVideoAdCallbackDelegate sdkDelegate);
    static void OnReward(const SDKBridge::OptionalText& placementName, int32_t callbackType,
                         bool rewarded);
    static void ShowBanner();
    static void HideBanner();
    static void ShowOfferwall(const std::string& placementName,
                              SDKBridge::SDKOfferwallAdCallbackDelegate sdkDelegate);
    static void TrackEvent(const std::string& eventName, const std::string& eventToken);
    static void TrackEvent(const std::string& eventName);
    // The tracking token of a rewarded placement (settings
    // "session.eventTokens.<name>"), empty when it has none.
    static std::string EventToken(const std::string& placementName);

    // --- host services ---
    void SharePicWithFb(SDKBridge::SDKResultDelegate sdkDelegate);
    static void ShareUrlWithFb(const std::string& url, SDKBridge::SDKResultDelegate sdkDelegate);
    static void ShowWebDialog(const std::string& url, const std::string& errorPage);
    static void ShowExitDialog();
    static void ShowTermsOfService();
    static void ShowPrivacyPolicy();
    static void Vibrate(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                        int32_t repeat);
    static int32_t GetNotchHeight();

private:
    friend class SDKMgrProbe;  // tests reach the private answers through it

    static void CallAndroidLogin();
    static void SaveData();
    // Answers the request in progress and ends it.
    static void FinishLogin(bool result);

    rt::Task CheckCanFirstPassLogin();
    rt::Task InitSkd();
    void OnInitCallBack(bool result);
    void OnLogin(bool result, const SDKBridge::OptionalText& userId,
                 const SDKBridge::OptionalText& token, const SDKBridge::OptionalText& desc);
    // `tokenSent`: the token the answer is for, masked where it is logged.
    void VeriflLoginCallback(const std::string& json, std::string_view tokenSent = {});
    void NetErrorCallBack(DispatchArgs* obj);

    // The retries of a failed initialisation or guest login are made at once;
    // when the failure is answered inside the very call that asked, the retry
    // waits for the next frame instead of recursing without end.
    void RequestInitSdk();
    void RequestGuestLogin();
    rt::Task RetryNextFrame(bool initSdk);
    rt::Task VerifyLogin(std::string userId, std::string token);
    static std::string MaskedForLog(std::string text, std::string_view token);

    void OnInterstitalAdHandler(int32_t callbackType);
    void OnRewardAdHandler(int32_t callbackType);
    rt::Task LoadInterstital(float delaySeconds);
    rt::Task LoadRewardedAd(float delaySeconds);

    static LoginDelegate loginDelegate;
    static bool loginProcessing;
    static bool isLoginInFirstPage;
    static bool isCheckingLogined;
    static bool checkLoginResult;
    // A host sign-in was started and its LoginCallback has not come yet.
    static bool awaitingHostLogin;
    static int32_t retryAttemptInterstitial;
    static int32_t retryAttemptReward;
    static float lastClickTime;

    rt::Ref<LoginScene> termsOfService;
    int32_t num = 0;
    int m_initSdkDepth = 0;
    int m_loginDepth = 0;
    bool m_registered = false;
    // The start-up login is verified: later login answers are stale.
    bool m_loginVerified = false;
    // Counts the verifications started: the answer to one that a newer
    // login answer superseded is not judged.
    uint64_t m_verifications = 0;
    bool m_verifying = false;
};

}  // namespace velmora

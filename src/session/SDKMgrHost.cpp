// The session manager's host objects and services: the activity, sharing,
// dialogs, privacy policy, vibration and the pause notice.
#include "session/SDKMgr.h"

#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/Screen.h"
#include "runtime/platform/java/Object.h"
#include "runtime/platform/java/Player.h"

namespace velmora {

// --- host objects ---

rt::java::Object SDKMgr::GetAndroidActivity() {
    return rt::java::Player::CurrentActivity();
}

std::string SDKMgr::GetPackageName() {
    return GetAndroidActivity().Call<std::string>("getPackageName");
}

int32_t SDKMgr::GetAndroidIconId() {
    rt::java::Object resources = GetAndroidActivity().Call<rt::java::Object>("getResources");
    const int32_t id =
        resources.Call<int32_t>("getIdentifier", "app_icon", "mipmap", GetPackageName());
    rt::Debug::Log("app icon id " + std::to_string(id));
    return id;
}

// --- host services ---

std::string SDKMgr::ShareImagePath() {
    return rt::Application::PersistentDataPath() + "/" + kShareImageName;
}

void SDKMgr::SharePicWithFb(SDKBridge::SDKResultDelegate sdkDelegate) {
    if (IsWindows())
        return;
    rt::Screen::CaptureScreenshot(kShareImageName);
    const std::string path = ShareImagePath();
    SDKBridge::StartDelayedInvoke(
        *this,
        [path, sdkDelegate] {
            rt::Trace::Emit("session", {{"op", "ShareWithFb"}, {"imgPath", path}});
            SDKBridge::ShareWithFb(std::nullopt, path, sdkDelegate);
        },
        kShareDelaySeconds);
}

void SDKMgr::ShareUrlWithFb(const std::string& url, SDKBridge::SDKResultDelegate sdkDelegate) {
    (void)url;
    (void)sdkDelegate;
}

void SDKMgr::ShowWebDialog(const std::string& url, const std::string& errorPage) {
    (void)url;
    (void)errorPage;
}

void SDKMgr::ShowExitDialog() {
    if (!HostSkipped())
        SDKBridge::CloseGame();
}

void SDKMgr::SaveData() {}

void SDKMgr::ShowTermsOfService() {}

void SDKMgr::ShowPrivacyPolicy() {
    if (!HostSkipped())
        SDKBridge::ShowPrivacyPolicy();
}

void SDKMgr::Vibrate(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                     int32_t repeat) {
    if (!HostSkipped())
        SDKBridge::Vibrate(timings, amplitudes, repeat);
}

int32_t SDKMgr::GetNotchHeight() {
    return 0;
}

void SDKMgr::OnApplicationPause(bool paused) {
    SDKBridge::NotifyAppPause(paused);
}

}  // namespace velmora

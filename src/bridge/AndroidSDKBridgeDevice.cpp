// The device and platform services of AndroidSDKBridge: the toast, sharing,
// role reports, connectivity, the display cutout and screen captures.
#include <cmath>
#include <limits>
#include <memory>

#include "bridge/AndroidSDKBridge.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/JsonInput.h"
#include "runtime/platform/Screen.h"
#include "runtime/platform/java/Player.h"
#include "runtime/platform/java/Runnable.h"

namespace velmora {

namespace {

// What the toast's runnable needs on the UI thread, and nothing else.
struct ToastRequest {
    // The message is held by value because the runnable may run after ShowToast has returned and
    // its argument is gone.
    rt::java::Object activity;
    rt::java::Class toast;
    std::string msg;
};

// Needs its own catch: it runs inside the runnable, where the try block in ShowToast may already
// have ended.
void ShowOnUiThread(const ToastRequest& request) {
    try {
        int32_t length = request.toast.GetStatic<int32_t>("LENGTH_LONG");
        // makeText only builds the toast; nothing appears until show is called on the result.
        rt::java::Object shown = request.toast.CallStatic<rt::java::Object>(
            "makeText", request.activity, request.msg, length);
        shown.Call("show");
    } catch (const rt::Error& e) {
        rt::Debug::LogWarning(std::string("toast not shown: ") + e.what());
    }
}

// A cutout value as a 32-bit integer, rounded to the nearest; none for a
// value that is not a number or does not fit.
std::optional<int32_t> CutoutValue(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as uint64_t first. Read as int64_t, 18446744073709551615
        // would turn into -1 and pass the signed range test below.
        if (value.is_number_unsigned())
            return value.get<uint64_t>() <=
                           static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                       ? std::optional<int32_t>(static_cast<int32_t>(value.get<uint64_t>()))
                       : std::nullopt;
        int64_t wide = value.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() ||
            wide > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(wide);
    }
    if (value.is_number_float()) {
        // std::round takes halves away from zero, so 80.5 gives 81. The range is tested after
        // rounding and before the cast, because casting a double that does not fit is undefined:
        // 2147483647.4 is accepted, 2147483647.5 rounds to 2147483648 and is refused.
        double rounded = std::round(value.get<double>());
        if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
            rounded > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(rounded);
    }
    // Reached by strings, booleans, null, arrays and objects; none of them is converted.
    return std::nullopt;
}

// A file name the host gives for a capture: a plain name in the data
// folder, never a path that leads elsewhere.
bool IsPlainFileName(const std::string& name) {
    // "." and ".." contain no separator, so the character search below would let them through.
    if (name.empty() || name == "." || name == "..")
        return false;
    // The explicit length 3 keeps the NUL in the search set; without it the string would end at
    // the NUL and only the two slashes would be looked for. "shot.png" passes, "../shot.png" does
    // not.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

void AndroidSDKBridge::ShowToast(const std::string& msg) {
    try {
        // Shared ownership keeps the request alive until the UI thread has run it: the lambda
        // copies the pointer, not a reference to this local.
        auto request = std::make_shared<ToastRequest>(ToastRequest{
            rt::java::Player::CurrentActivity(), rt::java::Class("android.widget.Toast"), msg});
        rt::java::Object activity = request->activity;
        activity.Call("runOnUiThread", rt::java::Runnable([request] { ShowOnUiThread(*request); }));
    } catch (const rt::Error& e) {
        rt::Debug::LogWarning(std::string("ShowToast: ") + e.what());
    }
}

void AndroidSDKBridge::ShareWithFb(const OptionalText& shareUrl, const std::string& imgPath,
                                   SDKBridge::SDKResultDelegate sdkDelegate) {
    VantuLog("ShareWithFb");
    fbShareResultDelegate = std::move(sdkDelegate);
    // A missing URL is sent as JSON null, which the host can tell apart from an empty string.
    nlohmann::ordered_json request = {
        {"sharePlatform", "FB"},
        {"shareUrl", shareUrl ? nlohmann::ordered_json(*shareUrl) : nullptr},
        {"imgPath", imgPath}};
    HostCall("share", request.dump());
}

void AndroidSDKBridge::RateUs() {
    VantuLog("RateUs");
    HostCall("rateUs");
}

// A failed host call gives 0, which looks the same as a real answer of 0.
int32_t AndroidSDKBridge::GetFlavors() {
    VantuLog("GetFlavors");
    return HostCall<int32_t>("getFlavors");
}

// An empty string is also what a failed host call gives.
std::string AndroidSDKBridge::GetSdkEnvironment() {
    VantuLog("GetSdkEnvironment");
    return HostCall<std::string>("getSdkEnvironment");
}

// The record crosses to Java as one string of JSON, so its keys, not an argument list, are the
// contract with the host.
void AndroidSDKBridge::OnCreateRoleSuc(const GameRoleInfo& roleInfo) {
    VantuLog("OnCreateRoleSuc");
    HostCall("onCreateRoleSuc", roleInfo.ToJson().dump());
}

void AndroidSDKBridge::OnCreateRoleFail(const std::string& eCode, const std::string& msg) {
    VantuLog("OnCreateRoleFail");
    HostCall("onCreateRoleFail", eCode, msg);
}

void AndroidSDKBridge::OnLoginServerSuc(const GameRoleInfo& roleInfo) {
    VantuLog("OnLoginServerSuc");
    HostCall("onLoginServerSuc", roleInfo.ToJson().dump());
}

void AndroidSDKBridge::OnLoginServerFail(const std::string& eCode, const std::string& msg) {
    VantuLog("OnLoginServerFail");
    HostCall("onLoginServerFail", eCode, msg);
}

void AndroidSDKBridge::UpdateRoleInfo(const GameRoleInfo& roleInfo) {
    VantuLog("UpdateRoleInfo");
    HostCall("updateRoleInfo", roleInfo.ToJson().dump());
}

void AndroidSDKBridge::SensorsTrack(const std::string& eventId,
                                    const std::map<std::string, std::string>& properties) {
    VantuLog("SensorsTrack");
    // "properties" starts as an explicit empty object, so an event without properties still sends
    // {}. The map is walked in key order, so "a" is written before "b" whatever the order of
    // insertion.
    nlohmann::ordered_json request = {{"eventId", eventId},
                                      {"properties", nlohmann::ordered_json::object()}};
    for (const auto& [key, value] : properties)
        request["properties"][key] = value;
    HostCall("sensorsTrack", request.dump());
}

void AndroidSDKBridge::ShowExitDialog(SDKBridge::SDKResultDelegate sdkDelegate) {
    VantuLog("ShowExitDialog");
    // Set before the host is asked, so an answer finds the new delegate and not the previous
    // caller's.
    exitResultDelegate = std::move(sdkDelegate);
    HostCall("showExitDialog");
}

// False can also mean that the host could not be asked, as in the other yes/no queries here.
bool AndroidSDKBridge::IsMobileContected() {
    VantuLog("IsMobileContected");
    return HostCall<bool>("isMobileContected");
}

bool AndroidSDKBridge::IsNetworkContected() {
    VantuLog("IsNetworkContected");
    // The string is the Java method's own name and is looked up at run time, so its spelling is
    // independent of this function's; renaming one must not touch the other.
    return HostCall<bool>("isNetworkConnected");
}

bool AndroidSDKBridge::IsAppInstalled(const std::string& packageName) {
    VantuLog("IsAppInstalled");
    return HostCall<bool>("isAppInstalled", packageName);
}

void AndroidSDKBridge::Mailto(const std::string& mailAdress, const std::string& subject,
                              const std::string& content) {
    VantuLog("Mailto");
    HostCall("mailto", mailAdress, subject, content);
}

void AndroidSDKBridge::ShowWebDialog(const std::string& url, const std::string& errorPage) {
    VantuLog("url:" + url + " errorPage:" + errorPage);
    HostCall("showWebDialog", url, errorPage);
}

void AndroidSDKBridge::ShowTermsOfService() {
    VantuLog("ShowTermsOfService");
    HostCall("showTermsOfService");
}

void AndroidSDKBridge::CancelVibrate() {
    HostCall("cancelVibrate");
}

// Answers 0, the same as no notch, when the host call fails.
int32_t AndroidSDKBridge::GetNotchHeight() {
    return HostCall<int32_t>("getNotchHeight");
}

// Replays the last accepted report, so a listener set after the host has reported still gets the
// current values. Passing an empty delegate just clears the slot.
void AndroidSDKBridge::SetOnCutoutChangeDelegate(SDKBridge::OnCutoutChangeDelegate sdkDelegate) {
    onCutoutChangeDelegate = std::move(sdkDelegate);
    if (lastCutouts && !onCutoutChangeDelegate.Empty())
        onCutoutChangeDelegate.Invoke(*lastCutouts);
}

void AndroidSDKBridge::OnCutoutChange(const std::string& json) {
    VantuLog("OnCutoutChange:" + json);
    nlohmann::ordered_json report = rt::JsonInput::Parse(json);
    // Anything but an array ends here, with the stored cutouts unchanged and the listener not
    // called.
    if (!report.is_array())
        return;
    VantuLog("cutouts.Count:" + std::to_string(report.size()));
    // Values are gathered in a local so that a refusal halfway leaves lastCutouts as it was. For
    // example, [0, 80.4] is stored as 0 and 80, while [0, "80"] changes nothing.
    std::vector<int32_t> cutouts;
    for (const auto& element : report) {
        std::optional<int32_t> value = CutoutValue(element);
        // A report with a value that is no integer is refused whole rather
        // than stored in part.
        if (!value) {
            rt::Debug::LogWarning(
                "OnCutoutChange: a cutout value is not a 32-bit number; the report is ignored");
            return;
        }
        cutouts.push_back(*value);
    }
    // Stored before the listener is called, so a delegate set from inside that call is replayed
    // the new values.
    lastCutouts = std::move(cutouts);
    onCutoutChangeDelegate.Invoke(*lastCutouts);
}

void AndroidSDKBridge::CaptureScreenShots(const std::string& fileName) {
    // Tested first because the name is joined to the data folder below: "a.png" becomes that
    // folder plus "/a.png".
    if (!IsPlainFileName(fileName)) {
        rt::Debug::LogWarning(
            "CaptureScreenShots: the file name is not a plain name in the data folder; ignored");
        return;
    }
    rt::Screen::CaptureScreenshot(fileName);
    HostCall("finishCapture", rt::Application::PersistentDataPath() + "/" + fileName);
}

void AndroidSDKBridge::CloseGame() {
    rt::Application::Quit();
}

}  // namespace velmora

/*
 * Carries requests from the app to the Android host, the ad SDK and the Facebook SDK, and brings
 * the answers back. A request stores its delegate first; the matching callback later reads the
 * host's text and invokes that delegate. InitSdk starts both SDKs and reports through
 * SetInitResult. Login and LoginCallBack share the user id, the token and loginAwaitsHost, so that
 * either may come first. A login or share answer that lacks a needed member is dropped without
 * invoking a delegate.
 */
#include "bridge/AndroidSDKBridge.h"

#include <cctype>

#include "runtime/core/Debug.h"
#include "runtime/core/JsonInput.h"
#include "runtime/core/Redact.h"
#include "runtime/platform/FacebookSdk.h"
#include "runtime/platform/Settings.h"
#include "runtime/platform/java/Player.h"

namespace velmora {

namespace {

// The full-width colon of the host log lines.
constexpr const char* kWideColon = "\xEF\xBC\x9A";

// The text form of a JSON member: a string as is, null as empty, anything
// else as its JSON text.
std::string TextForm(const nlohmann::ordered_json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    // The replace handler puts a replacement character where a string holds invalid UTF-8; the
    // default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Only a JSON string matches: the number 0 is not the status "0".
bool IsStatus(const nlohmann::ordered_json& value, const char* status) {
    return value.is_string() && value.get<std::string>() == status;
}

bool IsUnitId(const std::string& text) {
    if (text.size() != 16)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool IsSdkKey(const std::string& text) {
    if (text.size() != 86)
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

// A deployment setting of the ad account, checked for its form. The value
// never reaches the log, only the setting's name.
std::string AdSetting(const char* path, bool (*valid)(const std::string&), const char* form) {
    std::string value = rt::Settings::Instance().GetString(path, "");
    // An unset value comes back empty without an error; only a value of the wrong form is
    // reported.
    if (value.empty() || valid(value))
        return value;
    rt::Debug::LogError(std::string("setting '") + path + "' is not " + form +
                        "; it is left unset");
    return {};
}

// One code point at `at`; a malformed byte reads as itself, one byte long.
char32_t DecodeUtf8(const std::string& text, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The top bits of the first byte tell the length: 0xE3 shifted right by 4 is 0xE, so three
    // bytes. A byte that cannot start a sequence gives 0.
    size_t count = lead < 0x80           ? 1
                   : (lead >> 5) == 0x6  ? 2
                   : (lead >> 4) == 0xE  ? 3
                   : (lead >> 3) == 0x1E ? 4
                                         : 0;
    // Takes plain ASCII, bytes that cannot start a sequence and sequences cut off by the end of
    // the text, so the loop below does not read past the end.
    if (count <= 1 || at + count > text.size()) {
        length = 1;
        return lead;
    }
    // The mask keeps the payload bits of the first byte, 0x0F for three bytes. The bytes E3 80 80
    // thus give 3, then 0xC0, then 0x3000, the wide space that IsWhiteSpace knows.
    char32_t c = lead & (0x7F >> count);
    for (size_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    length = count;
    return c;
}

// White space as the platform's text functions count it (Unicode spaces,
// line and paragraph separators, and the control characters 9 to 13).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

void AndroidSDKBridge::LogHostFailure(const std::string& method, const std::string& reason) {
    rt::Debug::LogWarning("host call '" + method + "' not made: " + reason);
}

void AndroidSDKBridge::VantuLog(const std::string& msg) {
    if (isEnableLog)
        HostCall("vantuLog", msg);
}

void AndroidSDKBridge::InitAdEventHandlers(SDKBridge::SDKInterstitalDelegate interstitalDelegate,
                                           SDKBridge::SDKRewardDelegate rewardDelegate) {
    adInterstitalDelegate = std::move(interstitalDelegate);
    adRewardDelegate = std::move(rewardDelegate);
}

void AndroidSDKBridge::InitBridge(SDKBridge::SDKLifeDelegate sdkDelegate) {
    onSdkReadyDelegate = std::move(sdkDelegate);
    try {
        rt::java::Class player(rt::java::Player::ClassName);
        rt::java::Object activity =
            player.GetStatic<rt::java::Object>(rt::java::Player::CurrentActivityField);
        // Assigned only after both lookups have worked, so a failed lookup leaves jc and jo as
        // they were.
        jc = player;
        jo = activity;
    } catch (const rt::Error& e) {
        rt::Debug::LogWarning(std::string("InitBridge: no current activity: ") + e.what());
    }
    // Invoked without an activity too, so that a failed lookup does not keep the app waiting for
    // this signal.
    onSdkReadyDelegate.Invoke();
}

void AndroidSDKBridge::ReadAdSettings() {
    AdUnit_interstitial =
        AdSetting("ads.interstitialUnit", IsUnitId, "16 lowercase hexadecimal digits");
    AdUnit_reward = AdSetting("ads.rewardedUnit", IsUnitId, "16 lowercase hexadecimal digits");
    AdUnit_banner = AdSetting("ads.bannerUnit", IsUnitId, "16 lowercase hexadecimal digits");
}

void AndroidSDKBridge::InitSdk(SDKBridge::SDKResultDelegate sdkDelegate) {
    initResultDelegate = std::move(sdkDelegate);
    // Any status but 0 goes through the start. SetInitResult leaves 2 behind after a report, so a
    // later InitSdk starts again.
    if (tempInitStatus != 0) {
        ReadAdSettings();
        rt::AdSdk& ads = rt::AdSdk::Current();
        AddAdHandlers();
        // One handler, made once: removing it later removes exactly it.
        static const rt::Handler<const rt::AdSdkConfiguration&> sdkInitialized(
            &OnSdkInitializedEvent);
        // Subscribed before InitializeSdk, so the event cannot be raised before its handler is in
        // place. The key and the user id are also set ahead of that call.
        ads.SdkInitialized += sdkInitialized;
        ads.SetSdkKey(AdSetting("ads.sdkKey", IsSdkKey, "86 letters, digits, '-' or '_'"));
        ads.SetUserId(Ad_UserId);
        ads.InitializeSdk();

        rt::FacebookSdk& facebook = rt::FacebookSdk::Current();
        // An SDK that is already initialized is activated at once; otherwise
        // OnFacebookInitComplete does it when Init is done.
        if (facebook.IsInitialized())
            facebook.ActivateApp();
        else
            facebook.Init(&OnFacebookInitComplete, &OnFacebookHideVantu);
        // Set once the start calls have been made, without waiting for either SDK's completion
        // event.
        tempInitStatus = 0;
    }
    SetInitResult();
}

void AndroidSDKBridge::SetInitResult() {
    // Without a delegate the status stays untouched, so it can still be reported later.
    if (initResultDelegate.Empty())
        return;
    initResultDelegate.Invoke(tempInitStatus == 0);
    tempInitStatus = 2;
}

void AndroidSDKBridge::OnFacebookInitComplete() {
    rt::Debug::Log("OnFacebookInitComplete");
    rt::FacebookSdk& facebook = rt::FacebookSdk::Current();
    if (facebook.IsInitialized())
        facebook.ActivateApp();
    else
        rt::Debug::Log("Failed to Initialize the Facebook SDK");
}

void AndroidSDKBridge::OnFacebookHideVantu(bool /*isGameShown*/) {
    rt::Debug::Log("OnFacebookHideVantu");
}

void AndroidSDKBridge::Login(SDKBridge::SdkloginResultDelegate sdkDelegate,
                             PlatformDef /*platformDef*/) {
    loginResultDelegate = std::move(sdkDelegate);
    // A token is here already when the host answered before this Login, which is then complete at
    // once. Otherwise the delegate is invoked now without a token, and the flag lets LoginCallBack
    // invoke it again with the host's answer.
    loginAwaitsHost = !loginUserToken.has_value();
    loginResultDelegate.Invoke(true, loginUserId, loginUserToken, std::nullopt);
}

void AndroidSDKBridge::Logout(SDKBridge::SDKResultDelegate sdkDelegate) {
    VantuLog("Logout");
    // Stored before the host call, so that an answer arriving during that call finds its delegate.
    logoutResultDelegate = std::move(sdkDelegate);
    HostCall("logout");
}

void AndroidSDKBridge::LoginCallBack(const std::string& json) {
    // The answer carries the login token: it is masked before the text
    // becomes a log line.
    if (isEnableLog)
        VantuLog(std::string("LoginCallBack") + kWideColon + rt::Redact::JsonMember(json, "token"));
    // Before any Login the answer is kept for the first one; after a Login
    // answered in full it would start a second verification beside the first.
    if (!loginResultDelegate.Empty() && !loginAwaitsHost) {
        rt::Debug::LogWarning("LoginCallBack that no pending Login waits for is ignored");
        return;
    }
    std::string description;
    if (!IsNullOrWhiteSpace(json)) {
        nlohmann::ordered_json answer = rt::JsonInput::Parse(json);
        // An answer without a status changes nothing: a pending Login goes on waiting for the next
        // one.
        if (!answer.is_object() || !answer.contains("statusCode"))
            return;
        if (IsStatus(answer.at("statusCode"), "0")) {
            if (!answer.contains("userId") || !answer.contains("token"))
                return;
            loginUserId = TextForm(answer.at("userId"));
            loginUserToken = TextForm(answer.at("token"));
            if (!loginResultDelegate.Empty()) {
                // Cleared before the delegate runs, so a repeated answer is ignored from here on.
                loginAwaitsHost = false;
                loginResultDelegate.Invoke(true, loginUserId, loginUserToken, std::nullopt);
                // The token is handed over once. With it gone, the next Login waits for a new
                // answer instead of taking this one again.
                loginUserToken.reset();
            }
            return;
        }
        if (!answer.contains("desc"))
            return;
        description = TextForm(answer.at("desc"));
    }
    // Reached by a blank answer, with an empty description, and by a status other than "0" that
    // brings a desc. The pending Login ends here as failed.
    loginAwaitsHost = false;
    loginResultDelegate.Invoke(false, std::nullopt, std::nullopt, description);
}

void AndroidSDKBridge::LogoutCallBack(const std::string& statusCode) {
    VantuLog(std::string("LogoutCallBack") + kWideColon + statusCode);
    // The host passes the bare code here, not JSON; any text but "0" counts as a failure.
    logoutResultDelegate.Invoke(statusCode == "0");
}

void AndroidSDKBridge::ShareCallBack(const std::string& json) {
    VantuLog("ShareCallBack:" + json);
    nlohmann::ordered_json answer = rt::JsonInput::Parse(json);
    // The platform is required even for a success, since it alone picks the delegate: "FB" the
    // first, any other value the second.
    if (!answer.is_object() || !answer.contains("statusCode") || !answer.contains("platform"))
        return;
    bool result = IsStatus(answer.at("statusCode"), "0");
    (TextForm(answer.at("platform")) == "FB" ? fbShareResultDelegate : kkShareResultDelegate)
        .Invoke(result);
}

void AndroidSDKBridge::OnExitCallBack(const std::string& statusCode) {
    VantuLog(std::string("OnExitCallBack") + kWideColon + statusCode);
    exitResultDelegate.Invoke(statusCode == "0");
}

void AndroidSDKBridge::SdkLife(const std::string& lifeName) {
    // Other names are ignored. InitBridge invokes the same delegate itself, so it can run more
    // than once.
    if (lifeName == "onSdkReady")
        onSdkReadyDelegate.Invoke();
}

bool AndroidSDKBridge::IsNullOrWhiteSpace(const OptionalText& value) {
    if (!value)
        return true;
    const std::string& text = *value;
    // Goes by code points, because many of the spaces take several bytes in UTF-8. DecodeUtf8 sets
    // a length of at least 1, so the loop always moves on; an empty text never enters it and
    // counts as blank.
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        char32_t c = DecodeUtf8(text, i, length);
        if (!IsWhiteSpace(c))
            return false;
        i += length;
    }
    return true;
}

std::optional<BasicInfo> AndroidSDKBridge::GetBasicInfo() {
    std::string json = GetBasicInfoJson();
    // A blank text means there is no info, and FromJson is not asked to parse it.
    if (IsNullOrWhiteSpace(json))
        return std::nullopt;
    return BasicInfo::FromJson(json);
}

}  // namespace velmora

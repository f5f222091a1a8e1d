#include "session/SDKMgr.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/platform/Screen.h"
#include "runtime/platform/Settings.h"
#include "runtime/platform/WebRequest.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/Player.h"
#include "runtime/values/Format.h"
#include "session/BackendAddress.h"
#include "session/EventName.h"
#include "session/MessageArgs.h"
#include "session/NotNetArgs.h"
#include "userstate/UserModel.h"
#include "util/Logw.h"
#include "util/UtilTools.h"

namespace velmora {

namespace {

constexpr const char* kHostClass = "com.brenk.vantuext.RURezu";

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Counts a call as running until it returns or throws.
class DepthCount {
public:
    explicit DepthCount(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthCount() { --m_depth; }
    DepthCount(const DepthCount&) = delete;
    DepthCount& operator=(const DepthCount&) = delete;

private:
    int& m_depth;
};

// Waits for the request, but no longer than the backend time-out in running
// time, so that a stalled backend fails in virtual time as it does for real.
struct BoundedWait {
    const rt::WebRequest* request;
    double deadline;
    std::function<bool()> Condition() && {
        return [request = request, deadline = deadline] {
            return request->IsDone() || rt::Time::RunningTimeExact() >= deadline;
        };
    }
};

// Why the request brought no usable answer, or empty when it did.
std::string AnswerProblem(const rt::WebRequest& request) {
    if (!request.IsDone())
        return "Timeout";
    switch (request.Error()) {
        case rt::WebRequest::ErrorKind::None:
            break;
        case rt::WebRequest::ErrorKind::Connection:
            return "Connection";
        case rt::WebRequest::ErrorKind::Timeout:
            return "Timeout";
        case rt::WebRequest::ErrorKind::HttpStatus:
            return "HttpStatus " + std::to_string(request.Status());
        case rt::WebRequest::ErrorKind::Refused:
            return "Refused";
        case rt::WebRequest::ErrorKind::TooLarge:
            return "AnswerTooLarge";
    }
    if (request.Status() < 200 || request.Status() >= 300)
        return "HttpStatus " + std::to_string(request.Status());
    return {};
}

rt::WebRequest::Options BackendOptions() {
    rt::WebRequest::Options options;
    options.timeoutSeconds = SDKMgr::kBackendTimeoutSeconds;
    options.maxBodyBytes = SDKMgr::kMaxAnswerBytes;
    return options;
}

// Rounded, so that the trace reads 0.15 rather than the float's 0.150000006.
void TraceProgress(float target) {
    rt::Trace::Emit("state",
                    {{"object", "LoginScene"}, {"target", std::round(target * 1000.0) / 1000.0}});
}

// The progress target never goes down: a phase answered again after a
// later one was reached leaves it where it is.
void RaiseTarget(LoginScene& scene, float target) {
    if (scene.target >= target)
        return;
    scene.target = target;
    TraceProgress(target);
}

}  // namespace

rt::Ref<SDKMgr> SDKMgr::Instacne;
bool SDKMgr::noSdk = false;
SDKBridge::SDKInterstitalAdCallbackDelegate SDKMgr::OnInterstitalCallBack;
SDKBridge::SDKRewardedVideoAdCallbackDelegate SDKMgr::OnVideoCallBack;
rt::Delegate<> SDKMgr::WatchVideoSuss;
rt::Delegate<>& SDKMgr::WatchVideoClose = UserModel::WatchVideoClose();
LoginDelegate SDKMgr::loginDelegate;
bool SDKMgr::loginProcessing = false;
bool SDKMgr::isLoginInFirstPage = false;
bool SDKMgr::isCheckingLogined = true;
bool SDKMgr::checkLoginResult = false;
bool SDKMgr::awaitingHostLogin = false;
int32_t SDKMgr::retryAttemptInterstitial = 0;
int32_t SDKMgr::retryAttemptReward = 0;
float SDKMgr::lastClickTime = -6.0f;

// --- creation and first frame ---

void SDKMgr::Awake() {
    Instacne = this;
    rt::DontDestroyOnLoad(GameObject());
    termsOfService = rt::FindObjectOfType<LoginScene>();
    rt::Screen::SetSleepTimeout(rt::SleepTimeout::NeverSleep);
    rt::Debug::SetLogEnabled(IsWindows());
    RegisterMessage("CheckLoginCallback",
                    [this](const std::string& text) { CheckLoginCallback(text); });
    RegisterMessage("LoginCallback", [this](const std::string& text) { LoginCallback(text); });
}

void SDKMgr::Start() {
    rt::Debug::Log("Sdk start");
    Dispatcher::Instance().AddObserver(GameObject(), EventName::UI_NetError,
                                       rt::Bind(this, &SDKMgr::NetErrorCallBack));
    m_registered = true;
    if (termsOfService) {
        termsOfService->target = 0.15f;
        termsOfService->sdkInitTime = rt::Time::RunningTime();
        TraceProgress(0.15f);
    }
    rt::Debug::Log(std::string("IsWindows = ") + TrueFalse(IsWindows()));
    if (!IsWindows()) {
        CheckLogin();
        StartCoroutine(InitSkd());
    }
}

void SDKMgr::OnDestroy() {
    if (m_registered)
        Dispatcher::Instance().RemoveObserver(GameObject(), EventName::UI_NetError);
    m_registered = false;
}

bool SDKMgr::IsWindows() {
    return rt::Application::Platform() == rt::RuntimePlatform::Desktop;
}

// --- start-up sequence ---

rt::Task SDKMgr::InitSkd() {
    SDKBridge::InitAdEventHandlers(rt::Bind(this, &SDKMgr::OnInterstitalAdHandler),
                                   rt::Bind(this, &SDKMgr::OnRewardAdHandler));
    co_await rt::WaitForSeconds(1.0f);
    rt::Ref<SDKMgr> self(this);
    SDKBridge::InitBridge(rt::Handler<>([self] {
        if (self)
            self->RequestInitSdk();
    }));
}

void SDKMgr::RequestInitSdk() {
    if (m_initSdkDepth > 0) {
        StartCoroutine(RetryNextFrame(true));
        return;
    }
    const DepthCount counted(m_initSdkDepth);
    SDKBridge::InitSdk(rt::Bind(this, &SDKMgr::OnInitCallBack));
}

void SDKMgr::RequestGuestLogin() {
    if (m_loginDepth > 0) {
        StartCoroutine(RetryNextFrame(false));
        return;
    }
    const DepthCount counted(m_loginDepth);
    SDKBridge::Login(rt::Bind(this, &SDKMgr::OnLogin), PlatformDef::GUEST);
}

rt::Task SDKMgr::RetryNextFrame(bool initSdk) {
    co_await rt::NextFrame();
    if (initSdk)
        RequestInitSdk();
    else
        RequestGuestLogin();
}

void SDKMgr::OnInitCallBack(bool result) {
    Logw::Log(std::string("OnInitCallBack") + TrueFalse(result));
    if (result) {
        const float now = rt::Time::RunningTime();
        if (termsOfService) {
            termsOfService->sdkInitTime = now - termsOfService->sdkInitTime;
            RaiseTarget(*termsOfService, 0.3f);
            termsOfService->sdkLoginTime = now;
        }
        RequestGuestLogin();
    } else if (noSdk || IsWindows()) {
        rt::SceneManager::LoadScene("MainMenu");
    } else {
        RequestInitSdk();
    }
}

void SDKMgr::OnLogin(bool result, const SDKBridge::OptionalText& userId,
                     const SDKBridge::OptionalText& token, const SDKBridge::OptionalText& desc) {
    (void)desc;
    if (m_loginVerified) {
        // The bridge passes on every login answer of the host; one after the
        // verified login would run the phase again with a spent token.
        rt::Debug::LogWarning("a guest login answer after the login was verified is ignored");
        return;
    }
    Logw::Log(std::string("OnLogin") + TrueFalse(result));
    if (!result) {
        RequestGuestLogin();
        return;
    }
    const float now = rt::Time::RunningTime();
    if (termsOfService) {
        termsOfService->sdkLoginTime = now - termsOfService->sdkLoginTime;
        RaiseTarget(*termsOfService, 0.45f);
    }
    UserModel& model = UserModel::Instance();
    model.Setcd1(interstitial_cd);
    model.Setcd2(video_cd);
    model.SetgameHour(game_hour);
    if (termsOfService)
        termsOfService->veriflLoginTime = rt::Time::RunningTime();
    StartCoroutine(VerifyLogin(userId.value_or(""), token.value_or("")));
}

rt::Task SDKMgr::VerifyLogin(std::string userId, std::string token) {
    if (m_verifying)
        Logw::Log("a newer guest login answer replaces the verification in progress");
    const uint64_t attempt = ++m_verifications;
    m_verifying = true;
    std::string problem;
    auto url = BackendAddress::FromSettings(kVerifyLoginPath, &problem);
    if (!url) {
        Logw::Log("login verification not sent: the backend address " + problem);
        m_verifying = false;
        VeriflLoginCallback("");
        co_return;
    }
    rt::WebRequest request =
        rt::WebRequest::Post(*url, nlohmann::json{{"userId", userId}, {"token", token}}.dump(),
                             "application/json", BackendOptions());
    co_await BoundedWait{&request, rt::Time::RunningTimeExact() + kBackendTimeoutSeconds};
    if (attempt != m_verifications)
        co_return;
    m_verifying = false;
    problem = AnswerProblem(request);
    if (!problem.empty()) {
        Logw::Log("login verification failed " + problem);
        VeriflLoginCallback("");
        co_return;
    }
    // The backend never echoes the token; should one do so, it is judged as
    // it came and masked only where it is logged.
    VeriflLoginCallback(request.Text(), token);
}

std::string SDKMgr::MaskedForLog(std::string text, std::string_view token) {
    if (token.empty())
        return text;
    constexpr std::string_view kMask = "***";
    // Searched on after each mask, which may itself hold the token ("*").
    for (size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + kMask.size()))
        text.replace(at, token.size(), kMask);
    return text;
}

void SDKMgr::VeriflLoginCallback(const std::string& json, std::string_view tokenSent) {
    const std::string mark = UtilTools::GetIndex(json, 10);
    const std::string logged = MaskedForLog(json, tokenSent);
    Logw::Log("二次验证结果: " + rt::Format::General(rt::Time::RunningTime()) + "+++++++" + logged);
    if (mark == "1") {
        if (termsOfService) {
            termsOfService->veriflLoginTime =
                rt::Time::RunningTime() - termsOfService->veriflLoginTime;
            RaiseTarget(*termsOfService, 0.65f);
        }
        m_loginVerified = true;
        return;
    }
    Logw::Log(logged);
    ++num;
    if (num > 2) {
        NotNetArgs args;
        rt::Ref<SDKMgr> self(this);
        args.action += [self] {
            if (self)
                self->RequestGuestLogin();
        };
        Dispatcher::Instance().Notify(EventName::UI_NotNet, &args);
    } else {
        RequestGuestLogin();
    }
}

void SDKMgr::NetErrorCallBack(DispatchArgs* obj) {
    auto* args = dynamic_cast<MessageArgs*>(obj);
    if (!args) {
        rt::Debug::LogWarning("\"UI_NetError\" came without its message; nothing is shown");
        return;
    }
    SDKBridge::ShowToast(args->message);
}

// --- sign-in ---

void SDKMgr::CheckLogin() {
    if (IsWindows()) {
        isCheckingLogined = false;
        checkLoginResult = false;
        return;
    }
    try {
        rt::java::Class(kHostClass).CallStatic("checkLog", GetAndroidActivity());
    } catch (const std::exception& error) {
        // Without a host there is no answer to wait for: the user counts as
        // not signed in.
        rt::Debug::LogError(std::string("the host's sign-in check could not start: ") +
                            error.what());
        isCheckingLogined = false;
        checkLoginResult = false;
    }
}

void SDKMgr::CheckLoginCallback(const std::string& result) {
    if (!isCheckingLogined) {
        // The check runs once a run; a second answer would start a second sign-in.
        rt::Debug::LogWarning("CheckLoginCallback after the check was answered is ignored");
        return;
    }
    isCheckingLogined = false;
    checkLoginResult = result == "1";
    if (loginProcessing) {
        if (checkLoginResult)
            FinishLogin(true);
        else
            CallAndroidLogin();
    }
}

void SDKMgr::doLogin(LoginDelegate callback, bool isFirstPage) {
    if (loginProcessing)
        return;
    loginDelegate = std::move(callback);
    loginProcessing = true;
    isLoginInFirstPage = isFirstPage;
    if (IsWindows()) {
        FinishLogin(false);
    } else if (isCheckingLogined) {
        return;
    } else if (checkLoginResult) {
        FinishLogin(true);
    } else {
        CallAndroidLogin();
    }
}

void SDKMgr::FinishLogin(bool result) {
    loginProcessing = false;
    loginDelegate.Invoke(result);
}

void SDKMgr::CallAndroidLogin() {
    awaitingHostLogin = true;
    try {
        rt::java::Object activity = GetAndroidActivity();
        rt::java::Class(kHostClass).CallStatic("login", activity, GetAndroidIconId(), GAME_NAME);
    } catch (const std::exception& error) {
        // No LoginCallback will come: answer now rather than never.
        rt::Debug::LogError(std::string("the host's sign-in could not start: ") + error.what());
        awaitingHostLogin = false;
        FinishLogin(false);
    }
}

void SDKMgr::LoginCallback(const std::string& result) {
    // Each accepted request is answered once: an answer nobody asked for
    // would call the last callback a second time.
    if (!awaitingHostLogin) {
        rt::Debug::LogWarning("LoginCallback without a host sign-in in progress is ignored");
        return;
    }
    awaitingHostLogin = false;
    if (isLoginInFirstPage && result != "1") {
        if (!UserModel::Instance().HasEnteredGame())
            StartCoroutine(CheckCanFirstPassLogin());
        else
            FinishLogin(false);
        return;
    }
    FinishLogin(result == "1");
}

rt::Task SDKMgr::CheckCanFirstPassLogin() {
    std::string problem;
    auto url = BackendAddress::FromSettings(kForceLoginPath, &problem);
    std::optional<rt::WebRequest> request;
    if (url) {
        request.emplace(rt::WebRequest::Get(*url, BackendOptions()));
        co_await BoundedWait{&*request, rt::Time::RunningTimeExact() + kBackendTimeoutSeconds};
        problem = AnswerProblem(*request);
    } else {
        problem = "Refused (the backend address " + problem + ")";
    }
    loginProcessing = false;
    if (!problem.empty()) {
        rt::Debug::Log("force login failed " + problem);
        loginDelegate.Invoke(false);
        co_return;
    }
    rt::Debug::Log(request->Text());
    bool result = false;
    auto answer = nlohmann::json::parse(request->Text(), nullptr, false);
    if (answer.is_object() && answer.contains("data")) {
        const nlohmann::json& data = answer["data"];
        std::string text = data.is_string() ? data.get<std::string>() : data.dump();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Sign-in is not forced: the first page may be passed.
        result = text == "false";
    }
    loginDelegate.Invoke(result);
}

}  // namespace velmora

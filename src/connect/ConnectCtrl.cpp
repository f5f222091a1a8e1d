#include "connect/ConnectCtrl.h"

#include "bridge/SDKBridge.h"
#include "runtime/core/Trace.h"
#include "session/SDKMgr.h"
#include "userstate/UserModel.h"

namespace velmora {

namespace {
constexpr float kConnectSeconds = 5.0f;
}  // namespace

void ConnectCtrl::SetState(ConnectState state) {
    if (state == _state)
        return;
    _state = state;
    rt::Trace::Emit("state", {{"component", "ConnectCtrl"},
                              {"state", EnumUtil::GetDescription(state).value_or("unknown")}});
    OnStateChanged.Invoke();
}

void ConnectCtrl::Start() {
    unconnectBtnHandler->GameObject().SetActive(false);
    connectBtnHandler->GameObject().SetActive(true);
    connectBtnHandler->OnAnimationEvent += rt::Bind(this, &ConnectCtrl::OnBtnAnimationHandler);
    unconnectBtnHandler->OnAnimationEvent += rt::Bind(this, &ConnectCtrl::OnBtnAnimationHandler);
}

void ConnectCtrl::OnConnectClick() {
    if (_logining)
        return;
    if (_state == ConnectState::Collecting || _state == ConnectState::Collected)
        return;
    if (UserModel::Instance().FacebookLogined())
        DoConnect();
    else
        OnLoginClick();
}

void ConnectCtrl::OnLoginClick() {
    if (_logining)
        return;
    _logining = true;
    SDKMgr::doLogin(LoginDelegate(rt::Bind(this, &ConnectCtrl::LoginCallback)), false);
}

void ConnectCtrl::LoginCallback(bool result) {
    _logining = false;
    UserModel& user = UserModel::Instance();
    if (result) {
        user.SetFacebookLogined(true);
        if (!user.IsFacebookLoginRewarded())
            user.SetIsFacebookLoginRewarded(true);
        loginBtn->SetActive(false);
        DoConnect();
    } else if (!SDKMgr::IsWindows()) {
        SDKBridge::ShowToast(kSignInFailedText);
    }
    user.SetHasEnteredGame(true);
}

void ConnectCtrl::DoConnect() {
    SDKMgr::ShowInterstital("connecting", SDKBridge::SDKInterstitalAdCallbackDelegate(
                                              [](const SDKBridge::OptionalText&, int32_t) {}));
    connectAnimator->SetEnabled(true);
    SetState(ConnectState::Collecting);
    StartCoroutine(DelayConnected());
}

rt::Task ConnectCtrl::DelayConnected() {
    co_await rt::WaitForSeconds(kConnectSeconds);
    SetState(ConnectState::Collected);
}

void ConnectCtrl::OnUnconnectClick() {
    if (_logining)
        return;
    if (_state == ConnectState::Uncollected)
        return;
    DoUnconnect();
}

void ConnectCtrl::DoUnconnect() {
    SetState(ConnectState::Uncollected);
    unconnectAnimator->SetEnabled(true);
}

void ConnectCtrl::OnBtnAnimationHandler(int32_t type) {
    switch (type) {
        case 1:
            if (_state == ConnectState::Collected)
                unconnectAnimator->SetEnabled(false);
            break;
        case 2:
            if (_state == ConnectState::Uncollected) {
                unconnectBtnHandler->GameObject().SetActive(false);
                connectBtnHandler->GameObject().SetActive(true);
                connectAnimator->SetEnabled(true);
            }
            break;
        case 3:
            if (_state == ConnectState::Uncollected)
                connectAnimator->SetEnabled(false);
            break;
        case 4:
            if (_state == ConnectState::Collected) {
                connectBtnHandler->GameObject().SetActive(false);
                unconnectBtnHandler->GameObject().SetActive(true);
                unconnectAnimator->SetEnabled(true);
            }
            break;
        default:
            break;
    }
}

}  // namespace velmora

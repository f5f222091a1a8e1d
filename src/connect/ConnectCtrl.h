#pragma once

#include <cstdint>

#include "connect/ConnectHandler.h"
#include "connect/ConnectState.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/core/Task.h"
#include "runtime/ui/Animator.h"

namespace velmora {

// Owns the connection state and the big round button. A connect asks for
// the sign-in on the first connect of the run, then for an interstitial,
// sets Collecting and, five seconds later, Collected; a disconnect returns
// to Uncollected. The connect and disconnect buttons swap in step with
// their animations, which report back through the two relays.
//
// While a sign-in is running every press of the three buttons is ignored.
// A sign-in that ends without the user signed in says so in a toast on the
// phone (desktop mode has its own notice).
class ConnectCtrl : public rt::Component {
public:
    static constexpr const char* kSignInFailedText =
        "Sign-in did not complete. Tap Connect to sign in again.";
    // Raised after every change of State; listeners read the new value.
    rt::Event<> OnStateChanged;
    rt::Ref<rt::GameObject> loginBtn;             // hidden after a successful sign-in
    rt::Ref<ConnectHandler> connectBtnHandler;    // its object is the connect button
    rt::Ref<ConnectHandler> unconnectBtnHandler;  // its object is the disconnect button
    rt::Ref<rt::Animator> connectAnimator;
    rt::Ref<rt::Animator> unconnectAnimator;

    ConnectState State() const { return _state; }
    // Stores a different value and raises OnStateChanged; the same value does nothing.
    void SetState(ConnectState state);

    void Start() override;

    // Bound to the connect button: accepted only in Uncollected.
    void OnConnectClick();
    // Bound to the disconnect button: ignored in Uncollected.
    void OnUnconnectClick();
    // Bound to the sign-in button; also the first step of a connect without sign-in.
    void OnLoginClick();

private:
    void OnBtnAnimationHandler(int32_t type);
    void LoginCallback(bool result);
    void DoConnect();
    void DoUnconnect();
    rt::Task DelayConnected();

    bool _logining = false;
    ConnectState _state = ConnectState::Uncollected;
};

}  // namespace velmora

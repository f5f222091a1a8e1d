#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bridge/SDKBridge.h"
#include "connect/ConnectCtrl.h"
#include "connect/ConnectHandler.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/ui/Animator.h"
#include "session/LoginScene.h"
#include "session/SDKMgr.h"
#include "support/PhoneSession.h"
#include "userstate/UserModel.h"

namespace velmora {

// The connection controller as the MainMenu scene wires it (two buttons with
// a relay and an animator each, the sign-in button), over the real session
// manager on the simulated phone or in desktop mode. The animators have no
// clips: the tests raise the relays' codes themselves.
class ConnectTest : public ::testing::Test {
protected:
    using Mode = testing_support::PhoneSession::Mode;

    explicit ConnectTest(Mode mode = Mode::Phone) : session(mode) {
        rt::GameObject::Create("Splash").AddComponent<LoginScene>();
        rt::GameObject::Create("bridge").AddComponent<SDKBridge>();
        rt::GameObject::Create(SDKMgr::kObjectName).AddComponent<SDKMgr>();

        auto& root = rt::GameObject::Create("MainMenu");
        loginBtn = &rt::GameObject::Create("LoginButton", &root);
        auto& connect = rt::GameObject::Create("ConnectButton", &root);
        auto& unconnect = rt::GameObject::Create("DisconnectButton", &root);
        ctrl = &root.AddComponent<ConnectCtrl>();
        ctrl->loginBtn = loginBtn;
        ctrl->connectBtnHandler = connect.AddComponent<ConnectHandler>();
        ctrl->unconnectBtnHandler = unconnect.AddComponent<ConnectHandler>();
        ctrl->connectAnimator = connect.AddComponent<rt::Animator>();
        ctrl->unconnectAnimator = unconnect.AddComponent<rt::Animator>();
        ctrl->OnStateChanged += [this] { ++stateChanges; };
    }

    // Sets a switch of the simulated phone.
    static void Switch(const std::string& name, const std::string& value) {
        std::string error;
        ASSERT_TRUE(rt::DevicePanel::Instance().Set(name, value, &error)) << error;
    }
    // Runs the first frames: the controller starts and the session manager's
    // sign-in check is answered.
    void Open() { session.Frames(2); }

    rt::GameObject& ConnectButton() const { return ctrl->connectBtnHandler->GameObject(); }
    rt::GameObject& DisconnectButton() const { return ctrl->unconnectBtnHandler->GameObject(); }
    // Raises an animation code through a relay, as a clip's event does.
    void Raise(int32_t code) const { ctrl->connectBtnHandler->OnAnimationEvent.Invoke(code); }

    // Interstitial requests for the placement, as the session manager traced them.
    int InterstitialRequests(const std::string& placement) const {
        const std::string mark = R"("op":"TrackEvent","eventName":")" + placement + "\"";
        int count = 0;
        for (const auto& line : session.TraceLines())
            count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    }
    size_t HostSignIns() const {
        return session.HostCalls("com.brenk.vantuext.RURezu", "login").size();
    }

    testing_support::PhoneSession session;
    rt::GameObject* loginBtn = nullptr;
    ConnectCtrl* ctrl = nullptr;
    int stateChanges = 0;
};

class DesktopConnectTest : public ConnectTest {
protected:
    DesktopConnectTest() : ConnectTest(Mode::Desktop) {}
};

}  // namespace velmora

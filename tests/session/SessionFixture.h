#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bridge/SDKBridge.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/platform/DevicePanel.h"
#include "session/LoginScene.h"
#include "session/SDKMgr.h"
#include "support/PhoneSession.h"

namespace velmora {

// Reaches the session manager's private answers, which the simulated
// bridge never gives (it reports every initialisation and login as done).
class SDKMgrProbe {
public:
    static void OnInitCallBack(SDKMgr& manager, bool result) { manager.OnInitCallBack(result); }
    static void OnLogin(SDKMgr& manager, bool result,
                        const SDKBridge::OptionalText& userId = std::nullopt,
                        const SDKBridge::OptionalText& token = std::nullopt) {
        manager.OnLogin(result, userId, token, std::nullopt);
    }
    static void OnInterstitalAdHandler(SDKMgr& manager, int32_t code) {
        manager.OnInterstitalAdHandler(code);
    }
    static void OnRewardAdHandler(SDKMgr& manager, int32_t code) {
        manager.OnRewardAdHandler(code);
    }
};

// The start-up scene's session objects, built by hand: the progress holder,
// the bridge's receiver and the session manager.
class SessionTest : public ::testing::Test {
protected:
    using Mode = testing_support::PhoneSession::Mode;

    explicit SessionTest(Mode mode = Mode::Phone) : session(mode) {}

    SDKMgr& Build() {
        progress = &rt::GameObject::Create("Splash").AddComponent<LoginScene>();
        rt::GameObject::Create("bridge").AddComponent<SDKBridge>();
        SDKMgr& manager = rt::GameObject::Create(SDKMgr::kObjectName).AddComponent<SDKMgr>();
        // The manager turns the platform log off on the phone; the tests read it.
        rt::Debug::SetLogEnabled(true);
        return manager;
    }

    static void Switch(const std::string& name, const std::string& value) {
        std::string error;
        ASSERT_TRUE(rt::DevicePanel::Instance().Set(name, value, &error)) << error;
    }

    // A sign-in callback that records its answers.
    struct Answers {
        std::vector<bool> results;
        LoginDelegate Callback() {
            return LoginDelegate(rt::Handler<bool>([this](bool r) { results.push_back(r); }));
        }
    };

    testing_support::PhoneSession session;
    rt::Ref<LoginScene> progress;
};

class DesktopSessionTest : public SessionTest {
protected:
    DesktopSessionTest() : SessionTest(Mode::Desktop) {}
};

}  // namespace velmora

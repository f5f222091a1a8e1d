/*
 * Gives the bridge tests a base fixture with a simulated phone, plus recorders that turn each
 * delegate call into a comparable value in a vector. A test passes a recorder as the game's
 * handler, lets the host answer, then compares the vector with the expected answers. Requests to
 * the host are read back from the shared call log, by target name and method.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/AndroidSDKBridge.h"
#include "bridge/SDKBridge.h"
#include "runtime/platform/Settings.h"
#include "sim/AdNetwork.h"
#include "sim/CallLog.h"
#include "sim/Phone.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace bridge_test {

constexpr const char* kActivity = "com.brenk.vantuext.VantuActivity";

// What a bridge delegate was called with, in order.
struct LoginAnswer {
    bool result;
    // An absent value and an empty string are different answers, which is why these are optional.
    std::optional<std::string> userId, token, desc;
    friend bool operator==(const LoginAnswer&, const LoginAnswer&) = default;
};
struct AdAnswer {
    std::optional<std::string> placement;
    int32_t code;
    // Interstitial answers carry no such argument, so their recorder stores false.
    bool rewarded = false;
    friend bool operator==(const AdAnswer&, const AdAnswer&) = default;
};

inline std::string Show(const std::optional<std::string>& text) {
    return text ? "\"" + *text + "\"" : "none";
}
// Googletest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// type it prints.
inline void PrintTo(const LoginAnswer& a, std::ostream* out) {
    *out << "(" << a.result << ", " << Show(a.userId) << ", " << Show(a.token) << ", "
         << Show(a.desc) << ")";
}
inline void PrintTo(const AdAnswer& a, std::ostream* out) {
    *out << "(" << Show(a.placement) << ", " << a.code << ", " << a.rewarded << ")";
}

// A world with the simulated phone in place and the shipped settings loaded.
struct BridgeWorld : testing::Test {
    testing_support::TestWorld world;
    // Declared after world, so the phone is installed once the world exists and this member is
    // released before the world goes.
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install();

    BridgeWorld() {
        phone->AttachScreen();
        rt::Settings::Instance().LoadFile(VELMORA_CONFIG_DIR "/settings.json");
    }

    static std::string Setting(const char* path) {
        return rt::Settings::Instance().GetString(path, "");
    }
    sim::AdNetwork& Ads() { return phone->Ads(); }
    static std::vector<sim::HostCall> Calls(const std::string& target, const std::string& method) {
        return sim::CallLog::Instance().CallsTo(target, method);
    }
    static std::vector<std::string> ActivityMethods() {
        return sim::CallLog::Instance().Methods(kActivity);
    }

    // Initialises the services and lets the ad SDK start and load.
    void StartServices() {
        velmora::AndroidSDKBridge::InitBridge({});
        // A handler that does nothing is passed because without one InitSdk keeps its result back
        // for the next call that has one.
        velmora::AndroidSDKBridge::InitSdk(velmora::SDKBridge::SDKResultDelegate([](bool) {}));
        world.Advance(1.0);
    }

    // The delegate keeps a reference to the vector, so the vector has to outlive every callback
    // that may still arrive.
    velmora::SDKBridge::SdkloginResultDelegate Recorder(std::vector<LoginAnswer>& into) {
        return velmora::SDKBridge::SdkloginResultDelegate(
            [&into](bool result, const std::optional<std::string>& userId,
                    const std::optional<std::string>& token,
                    const std::optional<std::string>& desc) {
                into.push_back({result, userId, token, desc});
            });
    }
    velmora::SDKBridge::SDKInterstitalAdCallbackDelegate InterstitialRecorder(
        std::vector<AdAnswer>& into) {
        return velmora::SDKBridge::SDKInterstitalAdCallbackDelegate(
            [&into](const std::optional<std::string>& placement, int32_t code) {
                into.push_back({placement, code, false});
            });
    }
    velmora::SDKBridge::SDKRewardedVideoAdCallbackDelegate RewardedRecorder(
        std::vector<AdAnswer>& into) {
        return velmora::SDKBridge::SDKRewardedVideoAdCallbackDelegate(
            [&into](const std::optional<std::string>& placement, int32_t code, bool rewarded) {
                into.push_back({placement, code, rewarded});
            });
    }
    velmora::SDKBridge::SDKResultDelegate ResultRecorder(std::vector<bool>& into) {
        return velmora::SDKBridge::SDKResultDelegate(
            [&into](bool result) { into.push_back(result); });
    }
};

}  // namespace bridge_test

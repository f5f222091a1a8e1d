/*
 * Fills the device panel with a switch for the rewarded placement and with actions that call the
 * session manager or the bridge. Register runs once for a phone that may be absent; the work
 * happens later, inside the lambdas, when an action is pressed. What the calls report back goes to
 * Logw, and some actions then also drive the simulated phone's sheets or vibrator.
 */
#include "app/DeviceActions.h"

#include "runtime/core/Application.h"
#include "runtime/core/Time.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/Settings.h"
#include "session/SDKMgr.h"
#include "sim/BrowserSheet.h"
#include "sim/Phone.h"
#include "sim/ShareSheet.h"
#include "sim/Vibrator.h"
#include "userstate/Const.h"
#include "util/Logw.h"

namespace velmora {

namespace {
// A short double pulse: off 0 ms, on 80 ms, off 120 ms, on 80 ms; no repeat.
const std::vector<int64_t> kVibrateTimings{0, 80, 120, 80};
// One amplitude for each timing above, so both lists must keep the same length: 0 for the off
// stretches, 255 for the on ones.
const std::vector<int32_t> kVibrateAmplitudes{0, 255, 0, 255};
constexpr int32_t kNoRepeat = -1;
std::string Text(const SDKBridge::OptionalText& text) {
    return text.value_or("(none)");
}
}  // namespace

std::vector<std::string> DeviceActions::Placements() {
    return {Const::reward_luckybox,       Const::reward_victory,   Const::reward_diamandshop,
            Const::reward_supplypackage,  Const::reward_energy,    Const::reward_failsupplybox,
            Const::reward_earning3X,      Const::reward_guntrial,  Const::reward_newlevelgun,
            Const::reward_offlineearning, Const::reward_turntable, Const::reward_failearning3X};
}

void DeviceActions::Register(std::shared_ptr<sim::Phone> phone) {
    auto& panel = rt::DevicePanel::Instance();
    // The actions hold the phone weakly, so they do not keep it alive. lock() gives null both when
    // it is gone and when none was passed, and the phone part is then skipped.
    std::weak_ptr<sim::Phone> weakPhone = phone;
    const auto placements = Placements();
    panel.AddSwitch("rewarded-placement", placements, Const::reward_energy, nullptr);
    panel.AddAction("show-rewarded-video", [] {
        // Read at the press, not at registration, so the switch's present choice counts.
        const std::string placement =
            rt::DevicePanel::Instance().Value("rewarded-placement").value_or(Const::reward_energy);
        SDKMgr::ShowRewardedVideo(
            placement, SDKBridge::SDKRewardedVideoAdCallbackDelegate(
                           [](const SDKBridge::OptionalText& name, int32_t type, bool rewarded) {
                               Logw::Log("rewarded video " + Text(name) + ": type " +
                                         std::to_string(type) +
                                         (rewarded ? ", rewarded" : ", not rewarded"));
                           }));
    });
    panel.AddAction("load-rewarded", [] {
        Logw::Log("load-rewarded: asking the bridge");
        SDKBridge::LoadRewardedAd();
    });
    panel.AddAction("share-screenshot", [weakPhone] {
        if (!SDKMgr::Instacne) {
            Logw::Log("share-screenshot: no session manager yet");
            return;
        }
        // The delegate only logs the result. The sheet below does not wait for it: it gets its own
        // time, kShareDelaySeconds from now.
        SDKMgr::Instacne->SharePicWithFb(SDKBridge::SDKResultDelegate([](bool result) {
            Logw::Log(std::string("share-screenshot: ") + (result ? "shared" : "not shared"));
        }));
        // The sheet opens when the session manager hands the picture on.
        if (auto phone = weakPhone.lock(); phone && !SDKMgr::IsWindows())
            phone->Share().Open(SDKMgr::ShareImagePath(),
                                rt::Time::RunningTimeExact() + SDKMgr::kShareDelaySeconds);
    });
    panel.AddAction("exit", [] {
        Logw::Log("exit: asking the session manager");
        SDKMgr::ShowExitDialog();
    });
    panel.AddAction("privacy-policy", [weakPhone] {
        Logw::Log("privacy-policy: asking the session manager");
        SDKMgr::ShowPrivacyPolicy();
        if (auto phone = weakPhone.lock(); phone && !SDKMgr::HostSkipped())
            phone->Browser().Open(
                rt::Settings::Instance().GetString("app.privacyPolicyUrl", kPrivacyPolicyUrl),
                "Privacy Policy");
    });
    panel.AddAction("vibrate", [weakPhone] {
        Logw::Log("vibrate: asking the session manager");
        SDKMgr::Vibrate(kVibrateTimings, kVibrateAmplitudes, kNoRepeat);
        // The simulated phone gets the timings without the amplitudes: 0 + 80 + 120 + 80, a
        // pattern of 280 ms.
        if (auto phone = weakPhone.lock(); phone && !SDKMgr::HostSkipped())
            phone->Vibrator().Vibrate(kVibrateTimings, rt::Time::RunningTimeExact());
    });
}

}  // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sim {
class Phone;
}

namespace velmora {

// Device-panel controls for the session manager's operations that no
// screen calls, so that each can be tried by hand and from a scenario
// (`sim rewarded-placement reward_energy`, `sim show-rewarded-video`):
//   rewarded-placement   the placement the next rewarded video is shown for
//   show-rewarded-video  SDKMgr::ShowRewardedVideo for that placement
//   load-rewarded        SDKBridge::LoadRewardedAd (nothing loads it at start)
//   share-screenshot     SDKMgr::SharePicWithFb
//   exit                 SDKMgr::ShowExitDialog
//   privacy-policy       SDKMgr::ShowPrivacyPolicy
//   vibrate              SDKMgr::Vibrate with a short double pulse
// Results are written to the on-screen log. The bridge passes the privacy
// policy and vibration to no host, so the simulated phone, when there is one,
// shows what a device does with a request that went past the session
// manager's mode check: the policy's page in a browser sheet, a shake of the
// frame for the pattern's length, a share sheet with the captured picture.
class DeviceActions {
public:
    // The privacy policy's address, unless the settings give "app.privacyPolicyUrl".
    static constexpr const char* kPrivacyPolicyUrl = "https://velmora.invalid/privacy";

    // `phone` may be null (desktop mode).
    static void Register(std::shared_ptr<sim::Phone> phone = nullptr);
    // The choices of rewarded-placement: the rewarded placements, in the
    // order of the tracking table.
    static std::vector<std::string> Placements();
};

}  // namespace velmora

#pragma once

#include <string>
#include <vector>

namespace velmora {

// Device-panel controls for the session manager's operations that no
// screen calls, so that each can be tried by hand and from a scenario
// (`sim rewarded-placement reward_energy`, `sim show-rewarded-video`):
//   rewarded-placement   the placement the next rewarded video is shown for
//   show-rewarded-video  SDKMgr::ShowRewardedVideo for that placement
//   share-screenshot     SDKMgr::SharePicWithFb
//   exit                 SDKMgr::ShowExitDialog
//   privacy-policy       SDKMgr::ShowPrivacyPolicy
//   vibrate              SDKMgr::Vibrate with a short double pulse
// Results are written to the on-screen log.
class DeviceActions {
public:
    static void Register();
    // The choices of rewarded-placement: the rewarded placements, in the
    // order of the tracking table.
    static std::vector<std::string> Placements();
};

}  // namespace velmora

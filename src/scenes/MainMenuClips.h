#pragma once

#include "runtime/ui/Animator.h"

namespace velmora {

// The animations of the two round buttons, and the events they raise for
// the buttons' ConnectHandler:
// - connect button: "Appear" (the default) ends with UnconnectInComplete and
//   moves on to "Connecting", which loops and raises ConnectedOutComplete
//   every kSwapCheckSeconds;
// - disconnect button: "Appear" (the default) raises UnconnectOutComplete
//   every kSwapCheckSeconds and ends with ConnectedInComplete, then moves on
//   to "Leave", which ends with UnconnectOutComplete.
// So the buttons follow a change of the state within kSwapCheckSeconds.
// The controller pauses each animator at the end of its "Appear" by
// switching it off, and lets it go on by switching it on.
class MainMenuClips {
public:
    static constexpr float kAppearSeconds = 0.2f;
    static constexpr float kLoopSeconds = 1.2f;
    static constexpr int kSwapChecksPerLoop = 6;
    static constexpr float kSwapCheckSeconds = kLoopSeconds / kSwapChecksPerLoop;
    static constexpr float kDisconnectAppearSeconds = 0.45f;
    static constexpr float kLeaveSeconds = 0.2f;

    static void AddConnectStates(rt::Animator& animator);
    static void AddDisconnectStates(rt::Animator& animator);
};

}  // namespace velmora

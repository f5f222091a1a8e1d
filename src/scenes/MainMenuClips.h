#pragma once

#include "runtime/ui/Animator.h"

namespace velmora {

// The animations of the two round buttons, and the events they raise for
// the buttons' ConnectHandler:
// - connect button: "Appear" (the default) ends with UnconnectInComplete and
//   moves on to "Connecting", which loops and ends every loop with
//   ConnectedOutComplete;
// - disconnect button: "Appear" (the default) ends with ConnectedInComplete
//   and moves on to "Leave", which ends with UnconnectOutComplete.
// The controller pauses each animator at the end of its "Appear" by
// switching it off, and lets it go on by switching it on.
class MainMenuClips {
public:
    static constexpr float kAppearSeconds = 0.35f;
    static constexpr float kLoopSeconds = 1.2f;
    static constexpr float kDisconnectAppearSeconds = 0.45f;
    static constexpr float kLeaveSeconds = 0.3f;

    static void AddConnectStates(rt::Animator& animator);
    static void AddDisconnectStates(rt::Animator& animator);
};

}  // namespace velmora

#include "scenes/MainMenuClips.h"

#include "runtime/ui/AnimationClip.h"

namespace velmora {

namespace {
using Property = rt::AnimationClip::Property;
using Looping = rt::Animator::Looping;
}  // namespace

void MainMenuClips::AddConnectStates(rt::Animator& animator) {
    rt::AnimationClip appear("connect-appear");
    appear.AddKey(Property::Scale, 0.0f, 0.86f)
        .AddKey(Property::Scale, kAppearSeconds, 1.0f)
        .AddKey(Property::Alpha, 0.0f, 0.0f)
        .AddKey(Property::Alpha, kAppearSeconds * 0.7f, 1.0f)
        .AddKey(Property::Alpha, 0.0f, 0.0f, "Spinner")
        .AddKey(Property::Alpha, 0.0f, 0.0f, "Pulse")
        .AddKey(Property::Scale, 0.0f, 1.0f, "Rim")
        .AddKey(Property::Scale, 0.0f, 1.0f, "Icon")
        .AddEvent(kAppearSeconds, "UnconnectInComplete");

    // One turn of the spinner and one wave of the pulse per loop; the rim
    // and the icon breathe. Rotation runs from 360 down to 0: clockwise on the screen.
    rt::AnimationClip connecting("connect-connecting");
    connecting.AddKey(Property::Alpha, 0.0f, 1.0f)
        .AddKey(Property::Scale, 0.0f, 1.0f)
        .AddKey(Property::Alpha, 0.0f, 1.0f, "Spinner")
        .AddKey(Property::Rotation, 0.0f, 360.0f, "Spinner")
        .AddKey(Property::Rotation, kLoopSeconds, 0.0f, "Spinner")
        .AddKey(Property::Scale, 0.0f, 1.0f, "Pulse")
        .AddKey(Property::Scale, kLoopSeconds, 1.3f, "Pulse")
        .AddKey(Property::Alpha, 0.0f, 0.6f, "Pulse")
        .AddKey(Property::Alpha, kLoopSeconds, 0.0f, "Pulse")
        .AddKey(Property::Scale, 0.0f, 1.0f, "Rim")
        .AddKey(Property::Scale, kLoopSeconds * 0.5f, 0.94f, "Rim")
        .AddKey(Property::Scale, kLoopSeconds, 1.0f, "Rim")
        .AddKey(Property::Scale, 0.0f, 1.0f, "Icon")
        .AddKey(Property::Scale, kLoopSeconds * 0.5f, 0.9f, "Icon")
        .AddKey(Property::Scale, kLoopSeconds, 1.0f, "Icon");
    // Raised often within the loop, not only at its end, so that the swap
    // follows the state within one check.
    for (int i = 1; i <= kSwapChecksPerLoop; ++i)
        connecting.AddEvent(kLoopSeconds * static_cast<float>(i) / kSwapChecksPerLoop,
                            "ConnectedOutComplete");

    animator.AddState("Appear", std::move(appear), Looping::Once, "Connecting");
    animator.AddState("Connecting", std::move(connecting), Looping::Loop);
}

void MainMenuClips::AddDisconnectStates(rt::Animator& animator) {
    rt::AnimationClip appear("disconnect-appear");
    appear.AddKey(Property::Scale, 0.0f, 0.7f)
        .AddKey(Property::Scale, kDisconnectAppearSeconds * 0.65f, 1.06f)
        .AddKey(Property::Scale, kDisconnectAppearSeconds, 1.0f)
        .AddKey(Property::Alpha, 0.0f, 0.0f)
        .AddKey(Property::Alpha, kDisconnectAppearSeconds * 0.45f, 1.0f);
    // A disconnect pressed while the button still appears swaps back at the
    // next check; while connected the controller ignores these.
    for (float at = kSwapCheckSeconds; at < kDisconnectAppearSeconds; at += kSwapCheckSeconds)
        appear.AddEvent(at, "UnconnectOutComplete");
    appear.AddEvent(kDisconnectAppearSeconds, "ConnectedInComplete");

    rt::AnimationClip leave("disconnect-leave");
    leave.AddKey(Property::Scale, 0.0f, 1.0f)
        .AddKey(Property::Scale, kLeaveSeconds, 0.75f)
        .AddKey(Property::Alpha, 0.0f, 1.0f)
        .AddKey(Property::Alpha, kLeaveSeconds, 0.0f)
        .AddEvent(kLeaveSeconds, "UnconnectOutComplete");

    animator.AddState("Appear", std::move(appear), Looping::Once, "Leave");
    animator.AddState("Leave", std::move(leave), Looping::Once);
}

}  // namespace velmora

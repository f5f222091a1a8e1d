#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/ui/AnimationClip.h"

namespace rt {

// A small state machine of clips that poses its object (and descendants
// named by the clips' tracks) in step 6 of the frame.
//
// States: the first state added is the default. A state that plays once
// moves on at the end of its clip to its `next` state (an exit-time
// transition, carrying the time left over into the next clip), or holds its
// last pose when it has none. A looping state repeats until Play moves it.
//
// Enabled and disabled: disabling the component pauses it exactly where it
// is; enabling it again goes on from there. Deactivating its object resets
// it to the default state at time 0 and applies that pose.
//
// Animation events: when the clip's time reaches an event (an event at 0
// when the state is entered, one at the clip's end before the transition or
// the next loop), every component of this object that registered a message
// under the event's name (Component::RegisterMessage) is called with the
// event's argument, as the host's messages are. A looping clip raises its
// events on every loop. A handler may disable the animator, deactivate the
// object or call Play: the animator then stops where the event left it and
// does no more in that frame. An event that no component receives is
// logged.
//
// While a state runs the animator requests a redraw every frame; a state
// that has ended, and a paused animator, request none.
class Animator : public Component {
public:
    enum class Looping { Once, Loop };

    // Refuses, with a log line, an empty or repeated name and a looping
    // state whose clip lasts no time. A `next` state may be added later.
    bool AddState(std::string name, AnimationClip clip, Looping looping = Looping::Once,
                  std::string next = {});
    bool SetDefaultState(const std::string& name);
    // Moves to the state at time 0 (restarting it if it is the current one)
    // and applies its first pose. An unknown name is logged and changes
    // nothing.
    bool Play(const std::string& name);

    bool HasState(const std::string& name) const;
    // Empty while there are no states.
    const std::string& CurrentStateName() const;
    const std::string& DefaultStateName() const;
    // Seconds into the current state's clip.
    float StateTime() const { return m_time; }
    // Enabled, on an active object, and the current state has not ended.
    bool IsPlaying() const;

    void AdvanceAnimation(float deltaSeconds) override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
        Looping looping = Looping::Once;
        std::string next;
    };

    std::size_t FindState(const std::string& name) const;
    void Enter(std::size_t index);
    void ApplyPose();
    void Raise(const AnimationClip::Event& event);
    bool Interrupted(uint64_t generation) const;

    std::vector<State> m_states;
    std::size_t m_current = 0;
    std::size_t m_default = 0;
    float m_time = 0.0f;
    std::size_t m_nextEvent = 0;
    bool m_ended = false;
    // Bumped whenever the state is changed from outside the advance loop.
    uint64_t m_generation = 0;
    std::set<std::string> m_missingPaths;
};

}  // namespace rt

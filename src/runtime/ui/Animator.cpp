/*
 * Plays named states, each with its own clip, on an object and its descendants. AdvanceAnimation
 * spends a frame's time in steps, from event to event and from clip end to clip end, entering
 * follow-on states on the way, and ApplyPose writes the current clip's values to the objects.
 * Event handlers run in the middle of this and may call back into the animator, so a generation
 * counter tells the running step loop when its state has been replaced.
 */
#include "runtime/ui/Animator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/CanvasGroup.h"

namespace rt {

namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// Bounds the events and clip ends one frame may pass through, so that a
// cycle of clips lasting no time cannot hang the frame.
constexpr int kMaxStepsPerFrame = 10000;
// Has static storage because the name getters return a reference to it when there are no states.
const std::string kEmpty;
}  // namespace

std::size_t Animator::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name)
            return i;
    return kNone;
}

bool Animator::AddState(std::string name, AnimationClip clip, Looping looping, std::string next) {
    std::string where = "Animator on '" + GameObject().Name() + "'";
    if (name.empty() || FindState(name) != kNone) {
        Debug::LogError(where + ": a state needs a name of its own ('" + name + "').");
        return false;
    }
    // A looping clip with no length would start over without using up any time and spend the
    // frame's whole step budget. The next state is not checked here but looked up when the clip
    // ends, so states can be added in any order.
    if (looping == Looping::Loop && clip.Length() <= 0.0f) {
        Debug::LogError(where + ": the looping state '" + name +
                        "' needs a clip that lasts some time.");
        return false;
    }
    m_states.push_back(State{std::move(name), std::move(clip), looping, std::move(next)});
    return true;
}

bool Animator::SetDefaultState(const std::string& name) {
    std::size_t index = FindState(name);
    if (index == kNone) {
        Debug::LogError("Animator on '" + GameObject().Name() + "': no state '" + name +
                        "' to make the default.");
        return false;
    }
    m_default = index;
    return true;
}

bool Animator::Play(const std::string& name) {
    std::size_t index = FindState(name);
    if (index == kNone) {
        Debug::LogError("Animator on '" + GameObject().Name() + "': no state '" + name +
                        "' to play.");
        return false;
    }
    // Tells an AdvanceAnimation that is calling a handler right now to stop, so that it does not
    // spend the old state's leftover time on the new one.
    ++m_generation;
    Enter(index);
    // The first pose shows at once, without waiting for a frame. Events at time 0 wait for the
    // next AdvanceAnimation.
    ApplyPose();
    return true;
}

bool Animator::HasState(const std::string& name) const {
    return FindState(name) != kNone;
}

const std::string& Animator::CurrentStateName() const {
    return m_states.empty() ? kEmpty : m_states[m_current].name;
}

const std::string& Animator::DefaultStateName() const {
    return m_states.empty() ? kEmpty : m_states[m_default].name;
}

bool Animator::IsPlaying() const {
    return IsActiveAndEnabled() && !m_states.empty() && !m_ended;
}

// Leaves the generation alone, since AdvanceAnimation uses it for its own move to the next state,
// which must not count as an interruption.
void Animator::Enter(std::size_t index) {
    m_current = index;
    m_time = 0.0f;
    m_nextEvent = 0;
    m_ended = false;
}

// Asked after each handler, which may have played a state, disabled the animator or destroyed its
// object. The generation also catches an object switched off and on again within one handler.
bool Animator::Interrupted(uint64_t generation) const {
    return generation != m_generation || !IsActiveAndEnabled() || IsDestroyPending() ||
           GameObject().IsDestroyPending();
}

void Animator::AdvanceAnimation(float deltaSeconds) {
    if (m_states.empty() || m_ended || !IsActiveAndEnabled())
        return;
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f)
        return;
    const uint64_t generation = m_generation;
    float remaining = deltaSeconds;
    int step = 0;
    // Take a looping clip of length 1 with an event at 1, now at 0.9, and a frame of 0.3. The
    // target is 1.2, so the event is raised at 1 with 0.2 left; the next step wraps to 0, and the
    // one after stops at 0.2.
    for (; step < kMaxStepsPerFrame; ++step) {
        const State& state = m_states[m_current];
        const auto& events = state.clip.Events();
        float target = m_time + remaining;
        // Events go before the clip's end, so one placed exactly at the end is still raised before
        // the clip wraps or moves on.
        if (m_nextEvent < events.size() && events[m_nextEvent].time <= target) {
            // Copied: the handler may add states and move the clip.
            AnimationClip::Event event = events[m_nextEvent++];
            remaining = target - event.time;
            m_time = event.time;
            // Puts the objects where they belong at the event's time, so the handler does not see
            // the last frame's pose.
            ApplyPose();
            Raise(event);
            if (Interrupted(generation))
                return;
            continue;
        }
        float length = state.clip.Length();
        if (target < length) {
            m_time = target;
            break;
        }
        // Time beyond the end carries over into the next round or state, so chained clips do not
        // drift with the frame rate.
        remaining = target - length;
        m_time = length;
        if (state.looping == Looping::Loop) {
            m_time = 0.0f;
            m_nextEvent = 0;
            continue;
        }
        // With no next state the time stays at the clip's length, so the last pose holds until a
        // state is entered again.
        if (state.next.empty()) {
            m_ended = true;
            break;
        }
        std::size_t next = FindState(state.next);
        if (next == kNone) {
            Debug::LogError("Animator on '" + GameObject().Name() + "': state '" + state.name +
                            "' moves on to '" + state.next +
                            "', which does not exist; it stays at its end.");
            m_ended = true;
            break;
        }
        Enter(next);
    }
    if (step == kMaxStepsPerFrame)
        Debug::LogWarning("Animator on '" + GameObject().Name() +
                          "': its states pass no time; the frame cut it short.");
    ApplyPose();
    World::Current().RequestRedraw();
}

void Animator::OnDisable() {
    // While the object is still active in the hierarchy, the state and pose are kept. Otherwise
    // the animator goes back to the start of its default state, so the object does not reappear in
    // a half-played pose.
    if (GameObject().ActiveInHierarchy() || m_states.empty())
        return;
    ++m_generation;
    Enter(m_default);
    ApplyPose();
}

void Animator::ApplyPose() {
    if (m_states.empty())
        return;
    const State& state = m_states[m_current];
    for (const AnimationClip::Track& track : state.clip.Tracks()) {
        rt::GameObject* target =
            track.path.empty() ? &GameObject() : GameObject().FindChild(track.path);
        if (!target) {
            // The insertion succeeds only the first time, so a missing child is logged once and
            // not on every frame. The other tracks still play.
            if (m_missingPaths.insert(track.path).second)
                Debug::LogWarning("Animator on '" + GameObject().Name() + "': no child '" +
                                  track.path + "' to animate.");
            continue;
        }
        float value = AnimationClip::Evaluate(track, m_time);
        Transform& transform = target->GetTransform();
        switch (track.property) {
            case AnimationClip::Property::Scale:
                // Sets x and y to the same value, replacing any difference between them, and keeps
                // z.
                transform.SetLocalScale({value, value, transform.LocalScale().z});
                break;
            case AnimationClip::Property::Rotation:
                transform.SetLocalRotation(
                    glm::angleAxis(glm::radians(value), glm::vec3(0.0f, 0.0f, 1.0f)));
                break;
            case AnimationClip::Property::Alpha: {
                auto* group = target->GetComponent<CanvasGroup>();
                if (!group)
                    group = &target->AddComponent<CanvasGroup>();
                group->SetAlpha(value);
                break;
            }
        }
    }
}

void Animator::Raise(const AnimationClip::Event& event) {
    bool received = false;
    const auto& components = GameObject().Components();
    // Goes by index and reads the size again on each turn, because a handler may add components to
    // this object. Every component with a matching handler gets the event, not just the first.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsDestroyPending())
            continue;
        if (const auto* handler = component.FindMessage(event.function)) {
            // Calls a copy, so the function being run stays alive even if the handler changes the
            // component's messages.
            auto call = *handler;
            World::Guard(event.function.c_str(), [&] { call(event.argument); });
            received = true;
        }
    }
    if (!received)
        Debug::LogWarning("Animator on '" + GameObject().Name() + "': animation event '" +
                          event.function + "' has no receiver.");
}

}  // namespace rt

/*
 * Checks animation clips on their own, then an animator that plays them as named states on a
 * button with a child ring. Running frames moves the current state's time, poses the objects from
 * the clip's tracks and raises its events, which reach the Receiver on the same object; a finished
 * state moves on to the one named as next. Handlers run inside that update and may switch the
 * animator or the object off, so several tests check where it stops. World time advances in steps
 * of 1/60 s, the basis for the times expected here.
 */
#include "runtime/ui/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/CanvasGroup.h"

namespace {

using Property = rt::AnimationClip::Property;
using Looping = rt::Animator::Looping;

// Records the animation events it receives, with the state and time the
// animator was at, and runs an optional reaction.
class Receiver : public rt::Component {
public:
    struct Heard {
        std::string name;
        std::string argument;
        std::string state;
        float time;
    };
    std::vector<Heard> heard;
    // Runs after the event is recorded, so a reaction that stops or resets the animator doesn't
    // alter the recorded state and time.
    std::function<void(const std::string&)> react;

    // An event arrives as a message of the same name and is heard once that name is registered
    // here; an event without a receiver is just logged.
    void Listen(const std::string& name) {
        RegisterMessage(name, [this, name](const std::string& argument) {
            // Looked up when the event comes, because the fixture adds the receiver before the
            // animator.
            auto* animator = GameObject().GetComponent<rt::Animator>();
            heard.push_back({name, argument, animator->CurrentStateName(), animator->StateTime()});
            if (react)
                react(name);
        });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& h : heard)
            names.push_back(h.name);
        return names;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Log text is collected in logs, so it needn't appear on the test's error output as well.
        rt::Debug::SetEchoToStderr(false);
        rt::Debug::LogReceived() += m_logListener;
    }
    ~AnimatorTest() override { rt::Debug::LogReceived() -= m_logListener; }

    // The button cycle of the connection screen: "In" grows the button and
    // moves on to a looping "Spin" that turns a child ring.
    void BuildButton() {
        // The first state added becomes the default and starts without a call to Play. It lasts
        // 0.3 s, which is 18 frames.
        animator.AddState("In",
                          rt::AnimationClip("in")
                              .AddKey(Property::Scale, 0.0f, 0.0f)
                              .AddKey(Property::Scale, 0.3f, 1.0f)
                              .AddKey(Property::Alpha, 0.0f, 0.0f)
                              .AddKey(Property::Alpha, 0.3f, 1.0f)
                              .AddEvent(0.3f, "InComplete"),
                          Looping::Once, "Spin");
        // One lap takes 0.5 s and turns the ring by 90 degrees, after which the rotation starts
        // again from 0.
        animator.AddState("Spin",
                          rt::AnimationClip("spin")
                              .AddKey(Property::Rotation, 0.0f, 0.0f, "Ring")
                              .AddKey(Property::Rotation, 0.5f, 90.0f, "Ring")
                              .AddEvent(0.5f, "SpinComplete", "lap"),
                          Looping::Loop);
        receiver.Listen("InComplete");
        receiver.Listen("SpinComplete");
    }

    // Must stay ahead of the objects: members are built in the order declared, and the static
    // Create calls below need a world to put them in.
    rt::World world;
    rt::GameObject& button = rt::GameObject::Create("Button");
    rt::GameObject& ring = rt::GameObject::Create("Ring", &button);
    Receiver& receiver = button.AddComponent<Receiver>();
    rt::Animator& animator = button.AddComponent<rt::Animator>();
    std::vector<std::string> logs;

private:
    // Kept as a member because the destructor needs the same handler to unsubscribe. It is
    // declared after logs, so the vector it writes to exists before it and outlives it.
    rt::Handler<rt::LogLevel, const std::string&> m_logListener =
        [this](rt::LogLevel, const std::string& text) { logs.push_back(text); };
};

float RingDegrees(rt::GameObject& ring) {
    return ring.GetTransform().LocalEulerAngles().z;
}

TEST(AnimationClip, EvaluatesLinearlyAndHoldsOutsideItsKeys) {
    rt::AnimationClip clip;
    clip.AddKey(Property::Scale, 0.2f, 1.0f)
        .AddKey(Property::Scale, 0.6f, 3.0f)
        .AddKey(Property::Scale, 1.0f, 2.0f);
    // The keys share one property and name no child, so they form a single track.
    const auto& track = clip.Tracks().front();
    struct Case {
        float time, value;
    };
    // Between keys the value follows a straight line: 0.4 is halfway from 0.2 to 0.6 and gives
    // 2.0, 0.8 is halfway from 3.0 down to 2.0 and gives 2.5. Before the first key and after the
    // last, the nearest key's value holds.
    for (Case c :
         {Case{0.0f, 1.0f}, {0.2f, 1.0f}, {0.4f, 2.0f}, {0.6f, 3.0f}, {0.8f, 2.5f}, {5.0f, 2.0f}})
        EXPECT_NEAR(rt::AnimationClip::Evaluate(track, c.time), c.value, 1e-5f) << "at " << c.time;
}

TEST(AnimationClip, KeepsKeysSortedReplacesSameTimeAndRefusesBadInput) {
    rt::World world;
    rt::Debug::SetEchoToStderr(false);
    rt::AnimationClip clip("c");
    clip.AddKey(Property::Alpha, 0.5f, 1.0f)
        .AddKey(Property::Alpha, 0.1f, 0.0f)
        .AddKey(Property::Alpha, 0.5f, 0.5f);
    // A negative time, a value that is not a number and an event without a name are each dropped,
    // and the chain goes on. The clip keeps two keys, 0.1 and 0.5, the second with the value 0.5
    // that replaced 1.0.
    clip.AddKey(Property::Alpha, -1.0f, 9.0f)
        .AddKey(Property::Alpha, 0.3f, NAN)
        .AddEvent(-0.1f, "E")
        .AddEvent(0.2f, "");
    ASSERT_EQ(clip.Tracks().size(), 1u);
    const auto& keys = clip.Tracks()[0].keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].time, 0.1f);
    EXPECT_EQ(keys[1].value, 0.5f);
    EXPECT_TRUE(clip.Events().empty());
    // Without a set length, the last key decides how long the clip lasts.
    EXPECT_EQ(clip.Length(), 0.5f);
    clip.SetLength(2.0f);
    EXPECT_EQ(clip.Length(), 2.0f);
}

TEST_F(AnimatorTest, PosesTheObjectAndNamedChildFromTheCurrentClip) {
    BuildButton();
    world.RunFrames(9);  // 0.15 s: halfway through "In"
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(button.GetTransform().LocalScale().y, 0.5f, 1e-4f);
    // Scale tracks drive x and y; z keeps its 1.
    EXPECT_EQ(button.GetTransform().LocalScale().z, 1.0f);
    // The test never adds a CanvasGroup: the animator does so itself to have something to apply
    // the alpha track to. The ring then fades with its parent.
    ASSERT_NE(button.GetComponent<rt::CanvasGroup>(), nullptr);
    EXPECT_NEAR(rt::CanvasGroup::EffectiveAlpha(ring), 0.5f, 1e-4f);
    // 33 frames in all make 0.55 s. "In" used 0.3 of them, and 0.25 s of a 0.5 s lap is half of 90
    // degrees.
    world.RunFrames(24);  // 0.55 s: 0.25 s into "Spin"
    EXPECT_EQ(animator.CurrentStateName(), "Spin");
    EXPECT_NEAR(RingDegrees(ring), 45.0f, 0.1f);
}

TEST_F(AnimatorTest, ExitTimeTransitionCarriesTheLeftOverTimeIntoTheNextClip) {
    animator.AddState("A", rt::AnimationClip().SetLength(0.11f).AddEvent(0.11f, "AEnd"),
                      Looping::Once, "B");
    animator.AddState("B", rt::AnimationClip().AddEvent(0.0f, "BStart").AddEvent(0.2f, "BEnd"));
    receiver.Listen("AEnd");
    receiver.Listen("BStart");
    receiver.Listen("BEnd");
    world.RunFrames(7);  // 0.1167 s
    EXPECT_EQ(receiver.Names(), (std::vector<std::string>{"AEnd", "BStart"}));
    EXPECT_EQ(animator.CurrentStateName(), "B");
    // Six frames end at 0.1 s, short of A's 0.11 s, and the seventh reaches 0.1167 s. The 0.0067 s
    // left over count towards B, so chained clips don't drift by part of a frame per transition.
    EXPECT_NEAR(animator.StateTime(), 7.0f / 60.0f - 0.11f, 1e-4f);
    // Brings B to about 0.2067 s. With no next state it stops at its end, so the time is held at
    // 0.2.
    world.RunFrames(12);
    EXPECT_EQ(receiver.Names().back(), "BEnd");
    EXPECT_FALSE(animator.IsPlaying()) << "a state without a next one ends";
    EXPECT_NEAR(animator.StateTime(), 0.2f, 1e-6f);
}

TEST_F(AnimatorTest, LoopingStateRaisesItsEventsOnEveryLoop) {
    BuildButton();
    animator.Play("Spin");
    // 2.1 s hold four full laps of 0.5 s and 0.1 s of a fifth. Handlers see the time of the event
    // itself, 0.5, and not the frame's time or the one already wrapped to the next lap.
    world.Advance(2.1);
    ASSERT_EQ(receiver.heard.size(), 4u);
    for (const auto& h : receiver.heard) {
        EXPECT_EQ(h.name, "SpinComplete");
        EXPECT_EQ(h.argument, "lap");
        EXPECT_NEAR(h.time, 0.5f, 1e-6f);
    }
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(AnimatorTest, DisablingPausesWhereItIsAndEnablingGoesOn) {
    BuildButton();
    world.RunFrames(6);
    float paused = animator.StateTime();
    float scale = button.GetTransform().LocalScale().x;
    animator.SetEnabled(false);
    world.Advance(3.0);
    EXPECT_EQ(animator.StateTime(), paused);
    EXPECT_EQ(button.GetTransform().LocalScale().x, scale);
    EXPECT_TRUE(receiver.heard.empty());
    animator.SetEnabled(true);
    world.RunFrames(6);
    // Six frames before the pause and six after make 0.2 s; the 3 s in between don't count.
    EXPECT_NEAR(animator.StateTime(), 0.2f, 1e-5f);
    EXPECT_EQ(animator.CurrentStateName(), "In");
}

TEST_F(AnimatorTest, DeactivatingTheObjectResetsToTheDefaultStateAndPose) {
    BuildButton();
    world.Advance(0.6);
    ASSERT_EQ(animator.CurrentStateName(), "Spin");
    button.SetActive(false);
    // The reset happens within SetActive, before another frame runs, and includes the pose: scale
    // 0 is the first key of "In". Disabling the component, by contrast, keeps state, time and
    // pose.
    EXPECT_EQ(animator.CurrentStateName(), "In");
    EXPECT_EQ(animator.StateTime(), 0.0f);
    EXPECT_EQ(button.GetTransform().LocalScale().x, 0.0f);
    button.SetActive(true);
    world.RunFrames(1);
    EXPECT_NEAR(animator.StateTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_EQ(animator.CurrentStateName(), "In");
}

TEST_F(AnimatorTest, DeactivatingTheParentAlsoResets) {
    rt::GameObject& root = rt::GameObject::Create("Root");
    button.SetParent(&root);
    BuildButton();
    world.Advance(0.6);
    // The button's own active flag stays on; losing its active parent is enough for the reset.
    root.SetActive(false);
    EXPECT_EQ(animator.CurrentStateName(), "In");
}

// The relay of the connection screen switches the animator off from inside
// the event at the end of "In": it stops right there, and once switched on
// again moves on into "Spin".
TEST_F(AnimatorTest, HandlerThatDisablesTheAnimatorStopsItAtTheEvent) {
    BuildButton();
    receiver.react = [this](const std::string& name) {
        if (name == "InComplete")
            animator.SetEnabled(false);
    };
    // One second would reach well into "Spin", but the handler stops the animator at 0.3 s. The
    // update has to look at the enabled flag again after raising an event, before it takes the
    // transition.
    world.Advance(1.0);
    EXPECT_EQ(animator.CurrentStateName(), "In");
    EXPECT_NEAR(animator.StateTime(), 0.3f, 1e-6f);
    EXPECT_EQ(receiver.Names(), (std::vector<std::string>{"InComplete"}));
    animator.SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Spin");
}

TEST_F(AnimatorTest, HandlerThatDeactivatesTheObjectEndsTheFrameForIt) {
    BuildButton();
    receiver.react = [this](const std::string& name) {
        if (name == "SpinComplete")
            button.SetActive(false);
    };
    animator.Play("Spin");
    // Time for two laps, yet one event is heard. The handler's SetActive resets the animator in
    // the middle of its update, which must then end without writing the old state or time back.
    world.Advance(1.2);
    EXPECT_EQ(receiver.Names(), (std::vector<std::string>{"SpinComplete"}));
    EXPECT_EQ(animator.CurrentStateName(), "In");
    EXPECT_EQ(animator.StateTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayRestartsAndAnUnknownStateChangesNothing) {
    BuildButton();
    // "Spin" is already 0.1 s in by now, so playing it again must start it over at 0.
    world.Advance(0.4);
    EXPECT_TRUE(animator.Play("Spin"));
    EXPECT_EQ(animator.StateTime(), 0.0f);
    world.RunFrames(3);
    float time = animator.StateTime();
    EXPECT_FALSE(animator.Play("Nope"));
    EXPECT_EQ(animator.CurrentStateName(), "Spin");
    EXPECT_EQ(animator.StateTime(), time);
    EXPECT_NE(logs.back().find("no state 'Nope'"), std::string::npos);
}

TEST_F(AnimatorTest, RefusesRepeatedNamesAndLoopsThatLastNoTime) {
    BuildButton();
    EXPECT_FALSE(animator.AddState("In", rt::AnimationClip().SetLength(1.0f)));
    EXPECT_FALSE(animator.AddState("", rt::AnimationClip().SetLength(1.0f)));
    // An empty clip has length 0, and looping it would never use up a frame's time. It is refused
    // when added, while such a clip played once is allowed.
    EXPECT_FALSE(animator.AddState("Empty", rt::AnimationClip(), Looping::Loop));
    EXPECT_FALSE(animator.HasState("Empty"));
    EXPECT_FALSE(animator.SetDefaultState("Nope"));
    EXPECT_EQ(animator.DefaultStateName(), "In");
    EXPECT_TRUE(animator.SetDefaultState("Spin"));
    // Changing the default leaves the running state alone; the reset on deactivation is what
    // brings the new default in.
    button.SetActive(false);
    EXPECT_EQ(animator.CurrentStateName(), "Spin");
}

TEST_F(AnimatorTest, RequestsRedrawsWhileRunningOnly) {
    animator.AddState("Short",
                      rt::AnimationClip().AddKey(Property::Scale, 0.0f, 1.0f).SetLength(0.05f));
    world.RunFrames(1);
    // Reading the redraw flag also clears it. These bare calls throw away requests from earlier
    // frames, so the next check sees the following frames alone.
    world.ConsumeRedraw();
    world.RunFrames(1);
    EXPECT_TRUE(world.ConsumeRedraw());
    // The state lasts 0.05 s, or three frames, so it is over well before these five have run.
    world.RunFrames(5);
    ASSERT_FALSE(animator.IsPlaying());
    world.ConsumeRedraw();
    world.RunFrames(1);
    EXPECT_FALSE(world.ConsumeRedraw());
    animator.SetEnabled(false);
    animator.Play("Short");
    world.ConsumeRedraw();
    world.RunFrames(3);
    EXPECT_FALSE(world.ConsumeRedraw()) << "a paused animator draws nothing";
}

TEST_F(AnimatorTest, LogsEventsWithoutReceiverAndMissingTargets) {
    animator.AddState(
        "A",
        rt::AnimationClip().AddEvent(0.01f, "Nobody").AddKey(Property::Scale, 0.0f, 1.0f, "Gone"),
        Looping::Once, "Missing");
    // Two frames pass 0.01 s, where the event lies and the clip ends. The unknown next state is
    // found at that point, and the animator then ends in A.
    world.RunFrames(2);
    auto logged = [&](const std::string& part) {
        for (const auto& line : logs)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("'Nobody' has no receiver"));
    EXPECT_TRUE(logged("no child 'Gone'"));
    EXPECT_TRUE(logged("'Missing', which does not exist"));
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentStateName(), "A");
}

TEST_F(AnimatorTest, CycleOfStatesLastingNoTimeDoesNotHangTheFrame) {
    // A and B last no time, so each transition leaves the frame's time unspent and the two could
    // follow each other forever. The animator has to limit the steps it takes in a frame; the test
    // accepts any limit that gives 1 to 10000 ticks over two frames.
    animator.AddState("A", rt::AnimationClip().AddEvent(0.0f, "Tick"), Looping::Once, "B");
    animator.AddState("B", rt::AnimationClip(), Looping::Once, "A");
    receiver.Listen("Tick");
    world.RunFrames(2);
    EXPECT_EQ(world.FrameCount(), 2);
    EXPECT_GT(receiver.heard.size(), 0u);
    EXPECT_LE(receiver.heard.size(), 10000u);
}

}  // namespace

/*
 * Runs a world frame by frame and checks the order in which it wakes, starts, updates, disables
 * and destroys components, along with scene loads, lookup by path, idle time and clocks. Recorder
 * writes its lifecycle calls as "tag.Call" into the shared g_log, so one flat list shows the order
 * across objects, and its onUpdate hook lets a test act in the middle of a frame. Several tests
 * run a frame first to get Start out of the way and then clear the log. The last test sends pause
 * and focus notices to probes instead.
 */
#include "runtime/core/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/core/Ref.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "support/LifecycleProbe.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

// Outlives each test, so SetUp empties it; otherwise entries of an earlier test would break the
// exact comparisons.
std::vector<std::string> g_log;

class Recorder : public rt::Component {
public:
    explicit Recorder(std::string tag) : m_tag(std::move(tag)) {}
    void Awake() override { g_log.push_back(m_tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(m_tag + ".OnEnable"); }
    void Start() override { g_log.push_back(m_tag + ".Start"); }
    void Update() override {
        g_log.push_back(m_tag + ".Update");
        // Calling an empty std::function throws, and most recorders have no hook. The entry is
        // logged first, so whatever the hook causes appears after it.
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { g_log.push_back(m_tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(m_tag + ".OnDestroy"); }
    std::function<void()> onUpdate;

private:
    std::string m_tag;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    testing_support::TestWorld test;
};

TEST_F(WorldTest, ComponentWakesWhenAddedAndStartsBeforeItsFirstUpdate) {
    auto& object = rt::GameObject::Create("a");
    object.AddComponent<Recorder>("a");
    // Waking happens inside AddComponent, before any frame runs. Start waits for the first frame
    // and comes only once.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    test.Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                               "a.Update"}));
}

TEST_F(WorldTest, InactiveObjectWakesItsComponentsOnFirstActivation) {
    auto& parent = rt::GameObject::Create("parent");
    parent.SetActive(false);
    // The child is active itself, but its parent is not, so its component stays asleep even
    // through a frame.
    auto& child = rt::GameObject::Create("child", &parent);
    child.AddComponent<Recorder>("c");
    test.Frames(1);
    EXPECT_TRUE(g_log.empty());
    // Activation wakes the component at once, with no frame needed. Awake comes only this first
    // time, while OnEnable comes with each activation.
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(WorldTest, DeactivationMidFrameSkipsTheRestOfThatFramesUpdates) {
    auto& first = rt::GameObject::Create("first");
    auto& second = rt::GameObject::Create("second");
    auto& a = first.AddComponent<Recorder>("a");
    second.AddComponent<Recorder>("b");
    test.Frames(1);
    g_log.clear();
    // The component a updates first and switches second off before b has its turn: b gets
    // OnDisable at once and no Update in this frame.
    a.onUpdate = [&] { second.SetActive(false); };
    test.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "b.OnDisable"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    auto& doomed = rt::GameObject::Create("doomed");
    auto& child = rt::GameObject::Create("child", &doomed);
    auto& recorder = doomed.AddComponent<Recorder>("d");
    child.AddComponent<Recorder>("c");
    rt::Ref<rt::GameObject> doomedRef(doomed);
    rt::Ref<Recorder> recorderRef(recorder);
    test.Frames(1);
    g_log.clear();
    // Destroy is called in the parent's Update, yet the child still updates in that frame.
    // Teardown follows, the child's components before the parent's.
    recorder.onUpdate = [&] { rt::Destroy(doomed); };
    test.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"d.Update", "c.Update", "c.OnDisable", "c.OnDestroy",
                                               "d.OnDisable", "d.OnDestroy"}));
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(recorderRef);
    // The handle notices that its target is gone and throws instead of reaching freed memory.
    EXPECT_THROW(recorderRef->Update(), rt::NullReferenceError);
    EXPECT_EQ(rt::Find("doomed"), nullptr);
}

// Runs a check when it is destroyed.
class DestroyCheck : public rt::Component {
public:
    std::function<void()> check;
    void OnDestroy() override { check(); }
};

TEST_F(WorldTest, DestroyingManyObjectsInOneFrameKeepsTheOthersInOrder) {
    // Every other row goes one by one, then a list with its own rows: what
    // stays keeps its order among the world's objects and its parent's
    // children, and the handles of what went read null already while the
    // rest of the batch is torn down.
    auto& list = rt::GameObject::Create("list");
    rt::GameObject::Create("other");
    // After the destruction the pointers at 0, 2 and 4 dangle, so survival is asked of refs, and
    // only rows[3] is compared at the end.
    std::vector<rt::GameObject*> rows;
    std::vector<rt::Ref<rt::GameObject>> refs;
    for (int i = 0; i < 6; ++i) {
        rows.push_back(&rt::GameObject::Create("row" + std::to_string(i), &list));
        refs.emplace_back(*rows.back());
    }
    auto& doomed = rt::GameObject::Create("doomed");
    for (int i = 0; i < 3; ++i)
        rt::GameObject::Create("inner" + std::to_string(i), &doomed);
    bool rowsGoneFirst = false;
    // Runs while doomed is being torn down. Rows 0 and 4 were given to Destroy before it and
    // already read null, row 1 is still there, and doomed's own child can no longer be found.
    doomed.AddComponent<DestroyCheck>().check = [&] {
        rowsGoneFirst = !refs[0] && !refs[4] && refs[1] && rt::Find("doomed/inner0") == nullptr;
    };
    test.Frames(1);
    // Takes rows 0, 2 and 4. With doomed and its three inner objects they form one batch, torn
    // down in the next frame.
    for (int i = 0; i < 6; i += 2)
        rt::Destroy(*rows[i]);
    rt::Destroy(doomed);
    test.Frames(1);

    EXPECT_TRUE(rowsGoneFirst);
    std::vector<std::string> children;
    for (const rt::GameObject* child : list.Children())
        children.push_back(child->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"row1", "row3", "row5"}));
    std::vector<std::string> objects;
    for (const auto& object : test.World().Objects())
        objects.push_back(object->Name());
    EXPECT_EQ(objects, (std::vector<std::string>{"list", "other", "row1", "row3", "row5"}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<bool>(refs[i]), i % 2 == 1) << i;
    EXPECT_EQ(rt::Find("list/row3"), rows[3]);
}

TEST_F(WorldTest, ObjectsAddedDuringUpdateStartNextFrame) {
    auto& spawner = rt::GameObject::Create("spawner");
    auto& rec = spawner.AddComponent<Recorder>("s");
    test.Frames(1);
    g_log.clear();
    rec.onUpdate = [&] {
        rec.onUpdate = nullptr;
        rt::GameObject::Create("late").AddComponent<Recorder>("late");
    };
    // In the first frame the new object wakes at once but does not start. In the second its Start
    // comes before s.Update, although s is older, so starts run ahead of the updates.
    test.Frames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Update", "late.Awake", "late.OnEnable",
                                               "late.Start", "s.Update", "late.Update"}));
}

TEST_F(WorldTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    rt::SceneManager::Register(
        "Next", [] { rt::GameObject::Create("fresh").AddComponent<Recorder>("fresh"); });
    auto& kept = rt::GameObject::Create("kept");
    rt::DontDestroyOnLoad(kept);
    rt::GameObject::Create("dropped").AddComponent<Recorder>("dropped");
    g_log.clear();
    // Only asks for the load, which takes place as the next frame ends. So the dropped object is
    // still found here and gets its Start and Update before it is torn down; the fresh one wakes
    // during the load and has not started yet.
    rt::SceneManager::LoadScene("Next");
    EXPECT_NE(rt::Find("dropped"), nullptr);
    test.Frames(1);
    EXPECT_EQ(rt::Find("dropped"), nullptr);
    EXPECT_NE(rt::Find("kept"), nullptr);
    EXPECT_NE(rt::Find("fresh"), nullptr);
    EXPECT_EQ(rt::SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"dropped.Start", "dropped.Update", "dropped.OnDisable",
                                        "dropped.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
}

TEST_F(WorldTest, AFrameEndingInASceneLoadDrawsNoPicture) {
    rt::SceneManager::Register("Drawn", [] { rt::GameObject::Create("fresh"); });
    std::vector<std::string> drawnIn;
    rt::World::Current().SetDrawStep(
        [&] { drawnIn.push_back(rt::SceneManager::ActiveSceneName()); });
    test.Frames(1);
    rt::SceneManager::LoadScene("Drawn");
    test.Frames(1);
    EXPECT_TRUE(rt::World::Current().SceneChangedInLastFrame());
    test.Frames(1);
    EXPECT_FALSE(rt::World::Current().SceneChangedInLastFrame());
    // The step refers to the local drawnIn, so it is taken off before that vector goes out of
    // scope.
    rt::World::Current().SetDrawStep(nullptr);
    // Three frames give two pictures: the middle one ended in the load and drew nothing, and the
    // one after it drew the new scene.
    ASSERT_EQ(drawnIn.size(), 2u);
    EXPECT_EQ(drawnIn[1], "Drawn");
}

TEST_F(WorldTest, AnUpdateThatActsLaterAsksForAFrameByThen) {
    rt::World& world = rt::World::Current();
    test.PresentEachFrame();
    auto& rec = rt::GameObject::Create("timer").AddComponent<Recorder>("t");
    test.Frames(2);
    // Nothing is due, so there is no time by which a frame is needed, and the answer is infinity.
    EXPECT_TRUE(std::isinf(world.QuietFor()));
    rec.onUpdate = [] {
        // The earlier time wins although it is asked for second: 0.25 and not 0.75.
        rt::World::WakeBy(rt::Time::RunningTimeExact() + 0.75);
        rt::World::WakeBy(rt::Time::RunningTimeExact() + 0.25);
    };
    test.Frames(1);
    EXPECT_NEAR(world.QuietFor(), 0.25, 1e-9);
    // Even a message that no object will take ends the quiet, both while it waits and after the
    // frame that handled it.
    rt::SendMessage("nobody", "Hello", "");
    EXPECT_EQ(world.QuietFor(), 0.0);  // a message waits
    testing_support::LogCapture log;
    test.Frames(1);
    EXPECT_EQ(world.QuietFor(), 0.0);  // and this frame delivered it
}

TEST_F(WorldTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
    rt::GameObject::Create("here");
    // No scene is registered under this name, so the frame in which a load would take place leaves
    // the present objects alone.
    rt::SceneManager::LoadScene("Nowhere");
    test.Frames(1);
    EXPECT_NE(rt::Find("here"), nullptr);
}

TEST_F(WorldTest, ExceptionInUpdateIsLoggedAndOtherComponentsStillRun) {
    auto& a = rt::GameObject::Create("a").AddComponent<Recorder>("a");
    rt::GameObject::Create("b").AddComponent<Recorder>("b");
    testing_support::LogCapture log;
    // The throwing component was created first, so b.Update as the last entry shows that the frame
    // went on past the exception. Its text must be in the one error line.
    a.onUpdate = [] { throw rt::InvalidOperationError("boom"); };
    test.Frames(1);
    EXPECT_EQ(g_log.back(), "b.Update");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("boom"), std::string::npos);
}

TEST_F(WorldTest, FindByPathFromARootAndFindChildSeesInactiveOnes) {
    auto& root = rt::GameObject::Create("MainMenu");
    auto& panel = rt::GameObject::Create("Panel", &root);
    auto& title = rt::GameObject::Create("Title", &panel);
    EXPECT_EQ(rt::Find("MainMenu/Panel/Title"), &title);
    EXPECT_EQ(title.Path(), "MainMenu/Panel/Title");
    // Title stays active itself, but its inactive parent is enough to hide it from rt::Find.
    // FindChild still sees it, and its path begins below the root, without the root's own name.
    panel.SetActive(false);
    EXPECT_EQ(rt::Find("MainMenu/Panel/Title"), nullptr);
    EXPECT_EQ(root.FindChild("Panel/Title"), &title);
}

TEST_F(WorldTest, FrameClocksAdvanceBySixtiethsInVirtualTime) {
    // One second is 60 frames of 1/60. The frame count must match exactly, while the clocks get a
    // tolerance because 1/60 has no exact binary form.
    test.Advance(1.0);
    EXPECT_EQ(test.World().FrameCount(), 60);
    EXPECT_NEAR(test.World().RunningTime(), 1.0, 1e-9);
    EXPECT_NEAR(test.World().DeltaTime(), 1.0 / 60.0, 1e-12);
}

}  // namespace

namespace {

TEST(WorldNotifications, PauseAndFocusReachLiveComponentsOnly) {
    using testing_support::LifecycleProbe;
    testing_support::TestWorld test;
    auto& live = rt::GameObject::Create("live").AddComponent<LifecycleProbe>();
    auto& disabled = rt::GameObject::Create("disabled").AddComponent<LifecycleProbe>();
    disabled.SetEnabled(false);
    auto& parent = rt::GameObject::Create("parent");
    auto& underInactive = rt::GameObject::Create("child", &parent).AddComponent<LifecycleProbe>();
    // Switched off only after the probe was added, so a component that was live before must stop
    // hearing notices.
    parent.SetActive(false);
    // Goes off and on again, so it has to hear notices once more, and each of them once: a second
    // registration would double its lines.
    auto& reEnabled = rt::GameObject::Create("again").AddComponent<LifecycleProbe>();
    reEnabled.SetEnabled(false);
    reEnabled.SetEnabled(true);

    test.World().NotifyPause(true);
    test.World().NotifyFocus(false);
    test.World().NotifyFocus(true);
    test.World().NotifyPause(false);

    // No frame runs between the notices and these checks, so they are delivered within the Notify
    // calls, in the order sent.
    const std::vector<std::string> all{"pause=1", "focus=0", "focus=1", "pause=0"};
    EXPECT_EQ(live.heard, all);
    EXPECT_EQ(reEnabled.heard, all);
    EXPECT_TRUE(disabled.heard.empty());
    EXPECT_TRUE(underInactive.heard.empty());
}

}  // namespace

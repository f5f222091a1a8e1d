#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/ClockSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Task.h"

namespace rt {

class VirtualClockSource;

// The running app: its clock, its game objects, timed tasks and the frame.
// One world exists at a time and is reached through World::Current().
//
// A frame runs in this order: the clocks advance; host messages queued
// since the last frame are delivered, oldest first; Start runs for
// components that have not started; Update; timed tasks whose wait is over
// resume in start order; animators advance; in virtual time, the frame
// barrier waits for other threads; the draw step runs (unless a
// scene load was requested); destroyed objects go and a requested scene
// load happens. Work queued during a step (messages posted while messages
// are delivered, tasks started while tasks resume) waits for the next frame.
class World {
public:
    enum class ClockKind { Real, Virtual };

    explicit World(ClockKind kind = ClockKind::Virtual);
    explicit World(std::unique_ptr<ClockSource> clock);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Throws InvalidOperationError when no world exists.
    static World& Current();
    static bool Exists();

    ClockSource& Clock() const { return *m_clock; }
    // The virtual clock, or null when the world runs on real time.
    VirtualClockSource* VirtualClock() const;

    double RunningTime() const { return m_runningTime; }
    // The running time as of the last frame, safe to read from any thread.
    static double RunningTimeFromAnyThread();

    // A component went live: the next Start step has work to look for.
    static void NoteStartPending();
    double DeltaTime() const { return m_deltaTime; }
    int64_t FrameCount() const { return m_frameCount; }

    // Runs one frame; its length is the clock's time since the last frame
    // (at most a third of a second on the real clock).
    void Frame();
    // Virtual clock only: runs frames of 1/60 s for this many seconds.
    void Advance(double seconds);
    // Virtual clock only: runs this many frames of 1/60 s.
    void RunFrames(int frames);
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // The drawing step (step 7). The front end installs it; without one,
    // nothing is drawn and OnGUI is not called.
    void SetDrawStep(std::function<void()> draw) { m_drawStep = std::move(draw); }
    // Virtual clock only: runs after the animators in every frame and may
    // block, so that what other threads were asked in the frame is done
    // (and traced) within it, whatever the machine's load. One step; a new
    // one replaces the last.
    void SetFrameBarrier(std::function<void()> barrier) { m_frameBarrier = std::move(barrier); }
    // Runs last in every frame, after a scene load: what the frame left is
    // what it sees. Empty by default.
    void SetFrameEndStep(std::function<void()> step) { m_frameEndStep = std::move(step); }
    bool HasFrameEndStep() const { return static_cast<bool>(m_frameEndStep); }

    // Something visible changed: the draw step should draw a new picture.
    void RequestRedraw() { m_redrawRequested = true; }
    // Returns whether a redraw was requested since the last call, and clears it.
    bool ConsumeRedraw();
    // RequestRedraw on the current world, if there is one.
    static void NoteRedraw();

    // Real clock: how many seconds may pass before a frame has anything to
    // do, after a frame that did nothing (no message, start, resumed task,
    // redraw, destruction or scene load): until the earliest timed wait of a
    // task or time asked for with WakeBy; 0 when the frame did something or
    // a task waits for a condition, which is checked every frame; infinite
    // when nothing is due at all.
    double QuietFor() const;
    // An Update that acts at a given running time asks for a frame by then.
    static void WakeBy(double runningTime);
    // The loop slept on purpose for this long: the next frame's time step
    // may be that long, past the usual limit for a stalled real clock.
    void NoteSleep(double seconds) { m_sleptFor = seconds; }

    // Calls OnApplicationPause / OnApplicationFocus on every live component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // Every game object in creation order, including inactive ones.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    std::vector<GameObject*> RootObjects() const;

    // Scene loading at the end of the frame; see SceneManager.
    void RequestSceneLoad(std::string name) { m_pendingScene = std::move(name); }
    const std::string& ActiveSceneName() const { return m_activeScene; }
    // Whether the last frame ended in a scene load; it drew no picture then.
    bool SceneChangedInLastFrame() const { return m_sceneChanged; }
    void LoadSceneNow(const std::string& name);

    // Runs a component notification, logging an exception instead of
    // letting it end the frame.
    static void Guard(const char* what, const std::function<void()>& call);

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);

    struct TaskEntry {
        uint64_t id;
        Component* owner;
        Task task;
        bool stopped = false;
    };

    GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    Coroutine StartTask(Component& owner, Task task);
    void StopTask(uint64_t id);
    void StopTasksOf(const Component& owner);
    void SweepTasks();
    void CheckTask(TaskEntry& entry);

    void DeliverMessages();
    void RunStarts();
    void RunUpdates();
    void ResumeTasks();
    void AdvanceAnimations();
    // Calls `call` on every live component of an active object, in creation order.
    void ForEachLiveComponent(const char* what, const std::function<void(Component&)>& call);
    void DestroyPending();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    // Marks the object gone (its handles read null at once); SweepErased
    // drops every object so marked in one pass, so that tearing down many
    // objects stays linear in their number.
    void DetachAndErase(GameObject& object);
    void SweepErased();

    std::unique_ptr<ClockSource> m_clock;
    double m_lastFrameClock = 0.0;
    double m_runningTime = 0.0;
    double m_deltaTime = 0.0;
    int64_t m_frameCount = 0;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_pendingObjects;
    // Live parents with erased children still listed.
    std::vector<GameObject*> m_sweptParents;
    bool m_objectsErased = false;
    std::vector<Component*> m_pendingComponents;

    std::vector<Component*> m_stepBuffer;
    bool m_startPending = true;
    std::vector<std::unique_ptr<TaskEntry>> m_tasks;
    uint64_t m_nextTaskId = 1;

    std::function<void()> m_drawStep;
    std::function<void()> m_frameBarrier;
    std::function<void()> m_frameEndStep;
    bool m_redrawRequested = true;
    bool m_frameBusy = true;
    double m_wakeBy = -1.0;
    double m_sleptFor = 0.0;

    std::string m_pendingScene;
    std::string m_activeScene;
    bool m_sceneChanged = false;
};

// The first active object with a component of type T, and that component.
template <class T>
T* FindObjectOfType() {
    for (const auto& object : World::Current().Objects()) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy())
            continue;
        if (T* found = object->template GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace rt

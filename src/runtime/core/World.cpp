/*
 * Runs the app one frame at a time: Frame reads the clock, then calls each step in a fixed order
 * and ends with destruction and scene loading. The steps share the object, task and pending lists,
 * and app code called from them may change those lists at any point. Removal is therefore done in
 * two stages: entries are marked or queued first, and freed by a later sweep. Along the way each
 * frame records whether it did anything, from which QuietFor tells the loop how long it may sleep.
 */
#include "runtime/core/World.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "runtime/core/Debug.h"
#include "runtime/core/Errors.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/core/RealClockSource.h"
#include "runtime/core/Ref.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Trace.h"
#include "runtime/core/VirtualClockSource.h"

namespace rt {

namespace {
World* g_current = nullptr;
// A copy of the current world's running time that other threads can read without touching the
// world itself.
std::atomic<double> g_sharedRunningTime{0.0};
constexpr double kMaxRealDelta = 1.0 / 3.0;

std::unique_ptr<ClockSource> MakeClock(World::ClockKind kind) {
    if (kind == World::ClockKind::Real)
        return std::make_unique<RealClockSource>();
    return std::make_unique<VirtualClockSource>();
}
}  // namespace

World::World(ClockKind kind) : World(MakeClock(kind)) {}

World::World(std::unique_ptr<ClockSource> clock) : m_clock(std::move(clock)) {
    if (g_current)
        throw InvalidOperationError("A world already exists; only one can run at a time.");
    g_current = this;
    g_sharedRunningTime = 0.0;
    // The first frame is measured from here, so time the clock counted before the world existed is
    // left out.
    m_lastFrameClock = m_clock->RealSeconds();
}

World::~World() {
    // Tasks go first, while the components they belong to still exist. The world stays current
    // until the last line, so OnDestroy code can still call World::Current().
    for (auto& entry : m_tasks)
        entry->stopped = true;
    m_tasks.clear();
    std::vector<GameObject*> roots = RootObjects();
    for (GameObject* root : roots)
        DestroyNow(*root);
    // DestroyNow only marks the objects as erased; their memory is released here.
    m_objects.clear();
    MessageQueue::Instance().Clear();
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current)
        throw InvalidOperationError("No world is running.");
    return *g_current;
}

bool World::Exists() {
    return g_current != nullptr;
}

void World::NoteStartPending() {
    if (g_current)
        g_current->m_startPending = true;
}

void World::NoteRedraw() {
    if (g_current)
        g_current->RequestRedraw();
}

double World::RunningTimeFromAnyThread() {
    return g_sharedRunningTime;
}

VirtualClockSource* World::VirtualClock() const {
    return dynamic_cast<VirtualClockSource*>(m_clock.get());
}

// The log line starts with the name of the step, as in "Update: message", and the caller carries
// on with its next component or step.
void World::Guard(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    }
}

void World::Frame() {
    double now = m_clock->RealSeconds();
    // A clock that steps backwards gives a frame of length zero, so the running time never
    // decreases.
    double delta = std::max(0.0, now - m_lastFrameClock);
    // The limit is a third of a second or the announced sleep plus 0.1 s, whichever is larger. A
    // stall of 5 s counts as 0.333 s, but after a noted sleep of 2 s the step may be up to 2.1 s.
    // The exchange uses the sleep up, so it stretches one frame only.
    if (!m_clock->IsVirtual())
        delta = std::min(delta, std::max(kMaxRealDelta, std::exchange(m_sleptFor, 0.0) + 0.1));
    m_lastFrameClock = now;
    m_deltaTime = delta;
    m_runningTime += delta;
    g_sharedRunningTime = m_runningTime;
    ++m_frameCount;
    // Read before RunStarts clears the flag; otherwise a frame that only ran Start would look
    // idle.
    m_frameBusy = m_startPending || !m_pendingScene.empty();
    // Wake requests last for one frame: an Update that still needs one must ask again each time it
    // runs.
    m_wakeBy = -1.0;

    DeliverMessages();
    RunStarts();
    RunUpdates();
    ResumeTasks();
    AdvanceAnimations();
    if (m_frameBarrier && m_clock->IsVirtual())
        Guard("frame barrier", m_frameBarrier);
    // A picture of a scene about to go would never be seen.
    m_sceneChanged = !m_pendingScene.empty();
    // Checked before the draw step, because a call to ConsumeRedraw in there clears the request.
    m_frameBusy = m_frameBusy || m_redrawRequested || m_sceneChanged;
    if (m_drawStep && !m_sceneChanged)
        Guard("draw", m_drawStep);
    // Checked again for redraws requested while drawing, and for pending destruction, whose lists
    // are empty once DestroyPending returns.
    m_frameBusy = m_frameBusy || m_redrawRequested || !m_pendingObjects.empty() ||
                  !m_pendingComponents.empty();
    DestroyPending();
    if (!m_pendingScene.empty()) {
        // Emptied before loading, so a scene requested while this one is being built is kept for
        // the end of the next frame.
        std::string scene = std::exchange(m_pendingScene, {});
        LoadSceneNow(scene);
    }
    if (m_frameEndStep)
        Guard("frame end", m_frameEndStep);
}

double World::QuietFor() const {
    if (m_frameBusy || m_startPending || m_redrawRequested || MessageQueue::Instance().Size() > 0)
        return 0.0;
    // The earliest time wins: at running time 10.0, with a task waiting until 12.0 and a wake
    // request for 11.5, the result is 1.5.
    double due = m_wakeBy >= 0.0 ? m_wakeBy : std::numeric_limits<double>::infinity();
    for (const auto& entry : m_tasks) {
        if (entry->stopped)
            continue;
        double until = entry->task.WaitsUntil();
        // A negative time means the wait has no known end, so the task has to be checked every
        // frame.
        if (until < 0.0)
            return 0.0;
        due = std::min(due, until);
    }
    return std::max(0.0, due - m_runningTime);
}

void World::WakeBy(double runningTime) {
    if (!g_current)
        return;
    double& wake = g_current->m_wakeBy;
    // Negative stands for no request yet. Requests for 5.0 and then 3.0 leave 3.0.
    wake = wake < 0.0 ? runningTime : std::min(wake, runningTime);
}

void World::Advance(double seconds) {
    // Rounds to whole frames: 0.1 s runs 6, 0.02 s runs 1, and less than half a frame runs none.
    RunFrames(static_cast<int>(std::llround(seconds / kFrameSeconds)));
}

void World::RunFrames(int frames) {
    VirtualClockSource* clock = VirtualClock();
    if (!clock)
        throw InvalidOperationError("Advance needs the virtual clock.");
    for (int i = 0; i < frames; ++i) {
        clock->Advance(kFrameSeconds);
        Frame();
    }
}

bool World::ConsumeRedraw() {
    return std::exchange(m_redrawRequested, false);
}

void World::ForEachLiveComponent(const char* what, const std::function<void(Component&)>& call) {
    // Goes by index and reads the size anew each time, because a call may create objects or
    // components and make the vectors reallocate. What is added during the walk is visited too.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        GameObject& object = *m_objects[i];
        if (object.IsDestroyPending() || !object.ActiveInHierarchy())
            continue;
        for (size_t c = 0; c < object.m_components.size(); ++c) {
            Component& component = *object.m_components[c];
            if (component.m_live)
                Guard(what, [&] { call(component); });
        }
    }
}

void World::NotifyPause(bool paused) {
    ForEachLiveComponent("OnApplicationPause",
                         [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachLiveComponent("OnApplicationFocus",
                         [focused](Component& c) { c.OnApplicationFocus(focused); });
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects)
        if (!object->Parent())
            roots.push_back(object.get());
    return roots;
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& adopted = *object;
    // The world's list owns parents and children alike; m_children holds plain pointers. The
    // reference taken above stays valid, since the move passes on ownership and leaves the object
    // where it is.
    m_objects.push_back(std::move(object));
    if (parent) {
        adopted.m_parent = parent;
        parent->m_children.push_back(&adopted);
    }
    RequestRedraw();
    return adopted;
}

// --- timed tasks ---

Coroutine World::StartTask(Component& owner, Task task) {
    if (!owner.GameObject().ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        owner.GameObject().Name() + "' is inactive.");
        return {};
    }
    auto entry = std::make_unique<TaskEntry>(TaskEntry{m_nextTaskId++, &owner, std::move(task)});
    // Refers to the entry on the heap rather than to its slot in the vector, so it survives a
    // reallocation when Begin leads to further tasks being started.
    TaskEntry& started = *entry;
    m_tasks.push_back(std::move(entry));
    started.task.Begin();
    // A task may already be finished after Begin; its error is then logged at once and the entry
    // marked for the next sweep.
    CheckTask(started);
    return Coroutine{started.id};
}

void World::CheckTask(TaskEntry& entry) {
    if (!entry.task.Done())
        return;
    if (auto error = entry.task.Error()) {
        try {
            // Rethrown only to get at the message; the handlers below keep it from leaving this
            // method.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("timed task: ") + e.what());
        } catch (...) {
            Debug::LogError("timed task: unknown error");
        }
    }
    entry.stopped = true;
}

// Only marks the entry, so a task can stop itself without its frame being freed while it runs.
// SweepTasks frees it later.
void World::StopTask(uint64_t id) {
    for (auto& entry : m_tasks)
        if (entry->id == id)
            entry->stopped = true;
}

void World::StopTasksOf(const Component& owner) {
    for (auto& entry : m_tasks)
        if (entry->owner == &owner)
            entry->stopped = true;
}

void World::SweepTasks() {
    // Moved out first: destroying a task's frame may run code that starts tasks.
    std::vector<std::unique_ptr<TaskEntry>> finished;
    // Stable, because the order in m_tasks is the order in which tasks resume.
    auto keep = std::stable_partition(m_tasks.begin(), m_tasks.end(),
                                      [](const auto& e) { return !e->stopped; });
    std::move(keep, m_tasks.end(), std::back_inserter(finished));
    m_tasks.erase(keep, m_tasks.end());
    finished.clear();
}

void World::ResumeTasks() {
    // Fixed before the loop: with 3 tasks, one started by the second gets index 3 and is not
    // stepped in this frame.
    size_t count = m_tasks.size();
    for (size_t i = 0; i < count && i < m_tasks.size(); ++i) {
        TaskEntry& entry = *m_tasks[i];
        if (entry.stopped)
            continue;
        uint64_t resumes = entry.task.Resumes();
        entry.task.Step();
        // Step is also called on tasks that are still waiting. The resume count shows whether the
        // task really ran, so waiting alone doesn't keep the frame busy.
        m_frameBusy = m_frameBusy || entry.task.Resumes() != resumes;
        CheckTask(entry);
    }
    SweepTasks();
}

// --- frame steps ---

void World::DeliverMessages() {
    for (const HostMessage& message : MessageQueue::Instance().TakeAll()) {
        m_frameBusy = true;
        GameObject* target = nullptr;
        for (const auto& object : m_objects) {
            // Names need not be unique: the first match in creation order gets the message, and
            // later ones are not tried.
            if (object->Name() == message.objectName && object->ActiveInHierarchy() &&
                !object->IsDestroyPending()) {
                target = object.get();
                break;
            }
        }
        if (!target) {
            Debug::Log("SendMessage: no active object named '" + message.objectName + "' for '" +
                       message.method + "'");
            continue;
        }
        bool delivered = false;
        // Every component of the target with a handler for the method is called, not just the
        // first.
        for (size_t c = 0; c < target->m_components.size(); ++c) {
            Component& component = *target->m_components[c];
            if (component.IsDestroyPending())
                continue;
            if (const auto* handler = component.FindMessage(message.method)) {
                // Copied, so the function being run stays intact even if it changes the
                // component's handlers.
                auto call = *handler;
                Guard(message.method.c_str(), [&] { call(message.text); });
                delivered = true;
            }
        }
        if (!delivered)
            Debug::Log("SendMessage: '" + message.objectName + "' has no receiver for '" +
                       message.method + "'");
    }
}

// Components are freed only at the end of the frame (step 8), so the raw
// pointers gathered here stay valid through Start and Update; the flags are
// checked again because an earlier call may have disabled a later one.
void World::RunStarts() {
    // Scanning every object costs more than the rest of an idle frame, and
    // nothing can be due unless a component went live since the last scan.
    if (!m_startPending)
        return;
    // Cleared before any Start runs, so a component that goes live during one sets it again and is
    // found next frame.
    m_startPending = false;
    // RunUpdates fills the same buffer. Each step clears it first, which keeps the allocated
    // capacity from frame to frame.
    std::vector<Component*>& due = m_stepBuffer;
    due.clear();
    for (const auto& object : m_objects) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy())
            continue;
        for (const auto& component : object->m_components)
            if (component->m_live && !component->m_started)
                due.push_back(component.get());
    }
    for (size_t i = 0; i < due.size(); ++i) {
        Component* component = due[i];
        if (!component->m_live || component->m_started || component->IsDestroyPending())
            continue;
        // Set before the call, so a Start that throws is logged once and not tried again every
        // frame.
        component->m_started = true;
        Guard("Start", [&] { component->Start(); });
    }
}

void World::RunUpdates() {
    std::vector<Component*>& live = m_stepBuffer;
    live.clear();
    for (const auto& object : m_objects) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy())
            continue;
        // Components that went live during the Start step are left out here; their first Update
        // comes after their own Start.
        for (const auto& component : object->m_components)
            if (component->m_live && component->m_started)
                live.push_back(component.get());
    }
    for (size_t i = 0; i < live.size(); ++i) {
        Component* component = live[i];
        if (!component->m_live || component->IsDestroyPending())
            continue;
        Guard("Update", [&] { component->Update(); });
    }
}

void World::AdvanceAnimations() {
    float delta = static_cast<float>(m_deltaTime);
    ForEachLiveComponent("animation", [delta](Component& c) { c.AdvanceAnimation(delta); });
}

// --- destruction and scenes ---

void World::DestroyPending() {
    // Only a frame that destroyed something has a new picture to draw.
    if (!m_pendingObjects.empty() || !m_pendingComponents.empty())
        RequestRedraw();
    // Repeats because OnDestroy code may queue more: if destroying A queues B, B goes in a second
    // pass of the same frame.
    while (!m_pendingObjects.empty() || !m_pendingComponents.empty()) {
        auto components = std::exchange(m_pendingComponents, {});
        for (Component* component : components) {
            GameObject& owner = component->GameObject();
            auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                                   [&](const auto& c) { return c.get() == component; });
            if (it == owner.m_components.end())
                continue;
            DestroyComponentNow(*component);
            // Searched for again, because OnDestroy may have added components and so invalidated
            // the first iterator.
            owner.m_components.erase(
                std::find_if(owner.m_components.begin(), owner.m_components.end(),
                             [&](const auto& c) { return c.get() == component; }));
        }
        auto objects = std::exchange(m_pendingObjects, {});
        // Destroying an object takes its children along. If a parent and its child are both
        // queued, the child may be gone when its turn comes, and its handle then reads null.
        std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
        for (auto& ref : refs)
            if (GameObject* object = ref.Get())
                DestroyNow(*object);
    }
    SweepErased();
}

void World::DestroyComponentNow(Component& component) {
    if (component.m_live)
        component.GoDormant();
    if (component.m_awoken)
        Guard("OnDestroy", [&] { component.OnDestroy(); });
    // Comes after OnDestroy, so tasks started in there are stopped as well. The sweep frees their
    // frames while the component is still allocated, as the callers erase it only afterwards.
    StopTasksOf(component);
    SweepTasks();
}

void World::DestroyNow(GameObject& object) {
    // Children go before their parent. The list is copied because OnDestroy code may change it,
    // and children erased earlier are skipped, since they stay listed until SweepErased.
    std::vector<GameObject*> children = object.m_children;
    for (GameObject* child : children)
        if (!child->m_erased)
            DestroyNow(*child);
    for (size_t c = 0; c < object.m_components.size(); ++c)
        DestroyComponentNow(*object.m_components[c]);
    object.m_components.clear();
    DetachAndErase(object);
}

void World::DetachAndErase(GameObject& object) {
    object.MarkDestroyPending();
    object.m_erased = true;
    object.m_alive.reset();
    m_objectsErased = true;
    GameObject* parent = object.m_parent;
    // The flag puts each parent on the sweep list once, however many of its children go.
    if (parent && !parent->m_childrenErased) {
        parent->m_childrenErased = true;
        m_sweptParents.push_back(parent);
    }
}

void World::SweepErased() {
    // Parents first: an erased parent is still allocated until the objects go.
    for (GameObject* parent : std::exchange(m_sweptParents, {})) {
        parent->m_childrenErased = false;
        // An erased parent needs no tidying, as its child list goes away with it.
        if (!parent->m_erased)
            std::erase_if(parent->m_children, [](const GameObject* c) { return c->m_erased; });
    }
    if (std::exchange(m_objectsErased, false))
        std::erase_if(m_objects, [](const auto& o) { return o->m_erased; });
}

void World::LoadSceneNow(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene
    // untouched.
    const auto* builder = SceneManager::FindBuilder(name);
    if (!builder) {
        Debug::LogError("Scene '" + name + "' is not registered; staying in '" + m_activeScene +
                        "'.");
        return;
    }
    // The mark is read on roots only: a kept root keeps its whole subtree.
    for (GameObject* root : RootObjects())
        if (!root->m_keptAcrossLoads)
            Destroy(*root);
    // Carries out the destruction now, so the old scene's OnDestroy calls are over before the new
    // scene is built.
    DestroyPending();
    m_activeScene = name;
    // Traced before the build, so that what the new scene does follows it.
    Trace::Emit("scene", {{"name", name}});
    // If the builder throws, the error is logged, the objects it had already made remain, and
    // SceneLoaded is still invoked.
    Guard("scene build", [&] { (*builder)(); });
    SceneManager::SceneLoaded().Invoke(name);
    RequestRedraw();
}

}  // namespace rt

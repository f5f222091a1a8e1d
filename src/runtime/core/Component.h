#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/core/Task.h"

namespace rt {

class GameObject;

// Identifies a timed task started by a component, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A behaviour attached to a game object. The world calls its notifications
// in the frame order; an exception that leaves one is logged as an error
// and the frame goes on.
//
// Awake and OnEnable run when the component is added to an active object or
// when its object first becomes active; Start runs once before its first
// Update. Deactivating the object calls OnDisable and stops the component's
// timed tasks; disabling the component alone calls OnDisable and leaves its
// tasks running.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Step 6 of the frame: animators advance here.
    virtual void AdvanceAnimation(float /*deltaSeconds*/) {}

    rt::GameObject& GameObject() const { return *m_gameObject; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Begins the task at once, up to its first wait; it is then resumed
    // once a frame while this component lives and its object is active.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Host messages (rt::SendMessage) addressed to this component's object
    // and this method name call the handler on the main thread.
    void RegisterMessage(const std::string& method,
                         std::function<void(const std::string&)> handler);
    const std::function<void(const std::string&)>* FindMessage(const std::string& method) const;

private:
    friend class GameObject;
    friend class World;

    // Marking live and noting a start is due go together with OnEnable.
    void GoLive();
    void GoDormant();

    rt::GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    // Whether OnEnable ran without a matching OnDisable yet.
    bool m_live = false;
    std::map<std::string, std::function<void(const std::string&)>> m_messages;
};

}  // namespace rt

/*
 * Switches a component between live and dormant and passes its timed tasks to the world.
 * SetEnabled acts at once only on an active object; otherwise it just stores the flag, which
 * GameObject reads on activation. User callbacks run through World::Guard.
 */
#include "runtime/core/Component.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"

namespace rt {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy())
        return;
    if (enabled && !m_live && !IsDestroyPending()) {
        if (!m_awoken) {
            m_awoken = true;
            World::Guard("Awake", [&] { Awake(); });
        }
        GoLive();
    } else if (!enabled && m_live) {
        GoDormant();
    }
    World::Current().RequestRedraw();
}

void Component::GoLive() {
    // Set before OnEnable runs, so a callback that disables its own component finds it live and
    // gets the matching OnDisable.
    m_live = true;
    World::NoteStartPending();
    World::Guard("OnEnable", [&] { OnEnable(); });
}

void Component::GoDormant() {
    m_live = false;
    World::Guard("OnDisable", [&] { OnDisable(); });
}

bool Component::IsActiveAndEnabled() const {
    return m_live;
}

Coroutine Component::StartCoroutine(Task task) {
    return World::Current().StartTask(*this, std::move(task));
}

void Component::StopCoroutine(Coroutine coroutine) {
    if (coroutine)
        World::Current().StopTask(coroutine.id);
}

void Component::StopAllCoroutines() {
    // Without a world there are no tasks to stop, and Current is not called.
    if (World::Exists())
        World::Current().StopTasksOf(*this);
}

void Component::RegisterMessage(const std::string& method,
                                std::function<void(const std::string&)> handler) {
    // Registering the same name again replaces the earlier handler.
    m_messages[method] = std::move(handler);
}

const std::function<void(const std::string&)>* Component::FindMessage(
    const std::string& method) const {
    auto it = m_messages.find(method);
    // The pointer leads into the map, so it follows a later registration under the same name.
    return it == m_messages.end() ? nullptr : &it->second;
}

}  // namespace rt

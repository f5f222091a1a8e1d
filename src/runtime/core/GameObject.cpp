/*
 * Keeps the scene tree and carries changes of activity through it. SetActive and SetParent both
 * note the old state, make the change and let ApplyActiveChange compare, so components are
 * notified only when the effective state flips. Activate and Deactivate then walk the components
 * and the children that are active themselves. Destroying only marks and queues; the world holds
 * the queues and owns the objects.
 */
#include "runtime/core/GameObject.h"

#include <algorithm>

#include "runtime/core/Debug.h"
#include "runtime/core/World.h"

namespace rt {

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, so std::make_unique could not call it.
    return World::Current().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))),
                                  parent);
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf)
        return;
    bool was = ActiveInHierarchy();
    m_activeSelf = active;
    ApplyActiveChange(was);
}

void GameObject::ApplyActiveChange(bool wasActive) {
    // An object switched on under an inactive parent was inactive and still is, so nothing runs
    // until the parent is activated.
    bool now = ActiveInHierarchy();
    if (!wasActive && now)
        Activate();
    if (wasActive && !now)
        Deactivate();
    World::NoteRedraw();
}

void GameObject::Activate() {
    // Counts by index because Awake or OnEnable may add components, which would invalidate
    // iterators.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (c.IsDestroyPending())
            continue;
        // Awake runs once, even for a disabled component; the flag is set first so that a nested
        // activation cannot run it again.
        if (!c.m_awoken) {
            c.m_awoken = true;
            World::Guard("Awake", [&] { c.Awake(); });
        }
        // Checked after Awake, which may have disabled the component, made it live already or
        // deactivated the object.
        if (c.m_enabled && !c.m_live && ActiveInHierarchy()) {
            c.GoLive();
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_activeSelf)
            m_children[i]->Activate();
}

void GameObject::Deactivate() {
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (c.m_live)
            c.GoDormant();
        // Also covers components that were not live, because disabling one leaves its tasks
        // running.
        c.StopAllCoroutines();
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_activeSelf)
            m_children[i]->Deactivate();
}

void GameObject::SetParent(GameObject* parent) {
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would make the upward loops endless.
    for (GameObject* p = parent; p; p = p->m_parent) {
        if (p == this) {
            Debug::LogError("SetParent: '" + m_name +
                            "' cannot be placed under its own descendant.");
            return;
        }
    }
    // Must be read before the links change, as it depends on the old ancestors.
    bool was = ActiveInHierarchy();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    ApplyActiveChange(was);
}

// Goes down one name per turn: "Panel/Title" finds Panel, then looks for Title in it. Among
// children of equal name the first is taken, with no return to try the others. An empty path gives
// the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : at->m_children) {
            if (child->m_name == name && !child->IsDestroyPending()) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference stays good after the move, since only the owning pointer changes hands.
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        c.m_awoken = true;
        World::Guard("Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component, deactivated the object or made the component
        // live, so all of this is tested afterwards.
        if (c.m_enabled && !c.m_live && ActiveInHierarchy() && !c.IsDestroyPending()) {
            c.GoLive();
        }
    }
    World::NoteRedraw();
}

void Destroy(GameObject& object) {
    // Keeps an object from being queued twice.
    if (object.IsDestroyPending())
        return;
    object.MarkDestroyPending();
    World::Current().m_pendingObjects.push_back(&object);
}

void Destroy(Component& component) {
    if (component.IsDestroyPending())
        return;
    component.MarkDestroyPending();
    World::Current().m_pendingComponents.push_back(&component);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    if (object.Parent()) {
        Debug::Log("DontDestroyOnLoad only works for root objects; keeping '" + object.Name() +
                   "' by its root.");
        while (root->Parent())
            root = root->Parent();
    }
    // The mark goes on the root, so asking for a child keeps the whole tree above and around it.
    root->m_keptAcrossLoads = true;
}

// A bare name matches at any depth, while a path must begin at a root. If one root lacks the rest
// of the path, later roots of the same name are still tried.
GameObject* Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : World::Current().Objects()) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy())
            continue;
        if (slash == std::string_view::npos) {
            if (object->Name() == nameOrPath)
                return object.get();
            continue;
        }
        if (object->Parent() || object->Name() != first)
            continue;
        GameObject* found = object->FindChild(nameOrPath.substr(slash + 1));
        // FindChild also returns inactive objects, so activity is checked here.
        if (found && found->ActiveInHierarchy())
            return found;
    }
    return nullptr;
}

}  // namespace rt

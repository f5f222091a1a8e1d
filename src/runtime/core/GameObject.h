#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Object.h"
#include "runtime/core/Transform.h"

namespace rt {

// A named node of the scene: active flag, parent and children, a layer and
// components. The world owns game objects; an object owns its components.
class GameObject : public Object {
public:
    // Makes an object in the current world, under the parent when one is given.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Activating wakes and enables the components that become active;
    // deactivating disables them and stops their timed tasks.
    void SetActive(bool active);

    GameObject* Parent() const { return m_parent; }
    // Moves the object under another parent (or to the root with null).
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return m_children; }
    // A descendant by a path of names ("Panel/Title"), active or not.
    GameObject* FindChild(std::string_view path) const;
    // Names from the root down, joined by '/'.
    std::string Path() const;

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyPending())
                return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components)
            if (auto* match = dynamic_cast<T*>(c.get()); match && !c->IsDestroyPending())
                found.push_back(match);
        return found;
    }

    // This object's component or the first one found depth-first below it.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (GameObject* child : m_children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    bool KeptAcrossLoads() const { return m_keptAcrossLoads; }

private:
    friend class World;
    friend void DontDestroyOnLoad(GameObject& object);

    explicit GameObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}
    void Attach(std::unique_ptr<Component> component);
    // Runs Activate or Deactivate if ActiveInHierarchy changed from wasActive.
    void ApplyActiveChange(bool wasActive);
    void Activate();
    void Deactivate();

    std::string m_name;
    bool m_activeSelf = true;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    int m_layer = 0;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_keptAcrossLoads = false;
    // Torn down, waiting for the world to drop it with the rest of its batch.
    bool m_erased = false;
    // Some child is erased and still listed.
    bool m_childrenErased = false;
};

// Destroys the object, its children and components at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Keeps a root object (and its children) when another scene loads.
void DontDestroyOnLoad(GameObject& object);
// The active object with this name, or with this path of names from a root.
GameObject* Find(std::string_view nameOrPath);

}  // namespace rt

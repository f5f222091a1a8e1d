#pragma once

#include <memory>

namespace rt {

// Base of everything a Ref can point at. The liveness token is what lets a
// Ref read as null once the object is gone.
class Object {
public:
    Object() : m_alive(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<char> LivenessToken() const { return m_alive; }

    // True once Destroy was called; the object itself goes at the end of the frame.
    bool IsDestroyPending() const { return m_destroyPending; }

protected:
    void MarkDestroyPending() { m_destroyPending = true; }

private:
    std::shared_ptr<char> m_alive;
    bool m_destroyPending = false;
    friend class World;
    friend void Destroy(class GameObject&);
    friend void Destroy(class Component&);
};

}  // namespace rt

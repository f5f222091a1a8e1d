#pragma once

#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/core/SignatureName.h"

namespace velmora {

// Holder of one scene component T. Instance() returns the stored component;
// when none is stored, or the stored one has been destroyed, it makes a new
// scene object named after the type (without its namespace), adds a T to it,
// keeps the object across scene loads and stores the component. It never
// searches the scene for an existing T. Needs a current world.
template <class T>
class SingletonMono : public rt::Component {
public:
    static T& Instance() {
        if (T* stored = Stored().Get())
            return *stored;
        rt::GameObject& object = rt::GameObject::Create(ObjectName());
        rt::DontDestroyOnLoad(object);
        T& added = object.AddComponent<T>();
        Stored() = rt::Ref<T>(added);
        return added;
    }

    // The name the holder gives the object it makes, e.g. "SoundManager".
    static std::string ObjectName() {
        std::string name = rt::TypeName<T>();
        size_t scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

private:
    static rt::Ref<T>& Stored() {
        static rt::Ref<T> stored;
        return stored;
    }
};

}  // namespace velmora

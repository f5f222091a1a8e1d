#pragma once

namespace velmora {

// Holder of one process-wide instance of a plain class T, made with T's
// default constructor on the first call to Instance(). The instance is never
// destroyed or replaced and belongs to no scene. T may keep its constructor
// private and befriend Singleton<T>.
template <class T>
class Singleton {
public:
    static T& Instance() {
        // Deliberately leaked: nothing is torn down at exit, so no instance
        // can be reached after its destructor ran.
        static T* instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace velmora

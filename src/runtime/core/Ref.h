#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "runtime/core/Errors.h"
#include "runtime/core/Object.h"

namespace rt {

// A non-owning handle to a game object or component. It reads as null once
// its target has been destroyed; dereferencing a null Ref throws
// NullReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return m_alive.expired() ? nullptr : m_ptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    void Reset(T* target) {
        m_ptr = target;
        m_alive =
            target ? static_cast<const Object*>(target)->LivenessToken() : std::weak_ptr<char>();
    }
    T& Checked() const {
        T* p = Get();
        if (!p)
            throw NullReferenceError();
        return *p;
    }

    T* m_ptr = nullptr;
    std::weak_ptr<char> m_alive;
};

}  // namespace rt

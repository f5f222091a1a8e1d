#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/platform/java/Object.h"
#include "runtime/platform/java/VirtualMachine.h"

namespace rt::java {

// A handle to a Java class by its name ("android.widget.Toast"), bound to
// the machine that found it. A default Class is empty: calling on it raises
// rt::NullReferenceError.
class Class {
public:
    Class() = default;
    // Raises JavaException (java.lang.ClassNotFoundException) when the
    // machine has no such class.
    explicit Class(const std::string& name);

    bool IsNull() const { return !m_handle; }
    explicit operator bool() const { return !IsNull(); }
    std::string Name() const { return m_handle ? m_handle->Name() : std::string(); }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, A&&... args) const {
        Value result = CallStaticValue(method, Args{ToValue(std::forward<A>(args))...});
        return Object::Convert<R>(result, method, m_machine);
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        return Object::Convert<R>(GetStaticValue(field), field, m_machine);
    }

    Value CallStaticValue(const std::string& method, const Args& args) const;
    Value GetStaticValue(const std::string& field) const;

private:
    std::shared_ptr<ClassHandle> m_handle;
    std::shared_ptr<VirtualMachine> m_machine;
};

}  // namespace rt::java

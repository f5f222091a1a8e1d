#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/platform/java/Value.h"
#include "runtime/platform/java/VirtualMachine.h"

namespace rt::java {

class Object;
Value ToValue(const Object& value);

// A reference to a Java object, bound to the machine it came from; copies
// share the reference, which is released with the last of them. A default
// Object is Java null: calling on it raises rt::NullReferenceError.
class Object {
public:
    Object() = default;
    explicit Object(ObjectRef handle,
                    std::shared_ptr<VirtualMachine> machine = VirtualMachine::Current())
        : m_handle(std::move(handle)), m_machine(m_handle ? std::move(machine) : nullptr) {}

    bool IsNull() const { return !m_handle; }
    explicit operator bool() const { return !IsNull(); }
    const ObjectRef& Handle() const { return m_handle; }
    // The Java class name; empty for null.
    std::string ClassName() const { return m_handle ? m_handle->ClassName() : std::string(); }

    // Calls an instance method: Call("show"), Call<int>("getNotchHeight"),
    // Call<Object>("getResources"). The result type is checked.
    template <class R = void, class... A>
    R Call(const std::string& method, A&&... args) const {
        Value result = CallValue(method, Args{ToValue(std::forward<A>(args))...});
        return Convert<R>(result, method, m_machine);
    }
    Value CallValue(const std::string& method, const Args& args) const;

    friend bool operator==(const Object& a, const Object& b) { return a.m_handle == b.m_handle; }

    // Reads a call's result as R (void, bool, int32_t, int64_t, std::string
    // or Object), raising JavaException for a result of another type.
    template <class R>
    static R Convert(const Value& result, const std::string& what,
                     const std::shared_ptr<VirtualMachine>& machine) {
        if constexpr (std::is_void_v<R>) {
            (void)result;
            (void)what;
            (void)machine;
        } else if constexpr (std::is_same_v<R, bool>) {
            return ToBool(result, what);
        } else if constexpr (std::is_same_v<R, int32_t>) {
            return ToInt(result, what);
        } else if constexpr (std::is_same_v<R, int64_t>) {
            return ToLong(result, what);
        } else if constexpr (std::is_same_v<R, std::string>) {
            return ToString(result, what);
        } else {
            static_assert(std::is_same_v<R, Object>,
                          "Java results are void, bool, int32_t, int64_t, std::string or Object");
            return Object(ToObjectRef(result, what), machine);
        }
    }

private:
    ObjectRef m_handle;
    std::shared_ptr<VirtualMachine> m_machine;
};

inline Value ToValue(const Object& value) {
    return ToValue(value.Handle());
}

}  // namespace rt::java

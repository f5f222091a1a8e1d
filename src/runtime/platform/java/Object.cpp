#include "runtime/platform/java/Object.h"

#include "runtime/core/Errors.h"

namespace rt::java {

Value Object::CallValue(const std::string& method, const Args& args) const {
    if (!m_handle)
        throw rt::NullReferenceError("Java call '" + method + "' on a null object.");
    return m_machine->Call(*m_handle, method, args);
}

}  // namespace rt::java

#include "runtime/platform/java/Class.h"

#include "runtime/core/Errors.h"

namespace rt::java {

Class::Class(const std::string& name) : m_machine(VirtualMachine::Current()) {
    m_handle = m_machine->FindClass(name);
}

Value Class::CallStaticValue(const std::string& method, const Args& args) const {
    if (!m_handle)
        throw rt::NullReferenceError("Java static call '" + method + "' on an empty class handle.");
    return m_machine->CallStatic(*m_handle, method, args);
}

Value Class::GetStaticValue(const std::string& field) const {
    if (!m_handle)
        throw rt::NullReferenceError("Java static field '" + field +
                                     "' read on an empty class handle.");
    return m_machine->GetStatic(*m_handle, field);
}

}  // namespace rt::java

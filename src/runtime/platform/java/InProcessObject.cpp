#include "runtime/platform/java/InProcessObject.h"

#include "runtime/platform/java/JavaException.h"

namespace rt::java {

void InProcessObject::DefineMethod(const std::string& name, JavaMethod method) {
    m_methods[name] = std::move(method);
}

Value InProcessObject::Invoke(const std::string& method, const Args& args) const {
    auto it = m_methods.find(method);
    if (it == m_methods.end())
        throw JavaException("java.lang.NoSuchMethodError",
                            "no method '" + method + "' in " + m_className);
    return it->second.Invoke(m_className, method, args);
}

}  // namespace rt::java

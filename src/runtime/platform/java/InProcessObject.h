#pragma once

#include <map>
#include <string>

#include "runtime/platform/java/JavaMethod.h"
#include "runtime/platform/java/ObjectHandle.h"

namespace rt::java {

// A Java object of the in-process machine: a class name and a table of
// instance methods by name. Define the methods before the object is handed
// out; the table is read, not locked, by calls from any thread.
class InProcessObject : public ObjectHandle {
public:
    explicit InProcessObject(std::string className) : m_className(std::move(className)) {}

    const std::string& ClassName() const override { return m_className; }

    void DefineMethod(const std::string& name, JavaMethod method);
    // Raises JavaException (java.lang.NoSuchMethodError) for a name it does
    // not have or arguments its parameters do not take.
    Value Invoke(const std::string& method, const Args& args) const;

private:
    std::string m_className;
    std::map<std::string, JavaMethod> m_methods;
};

}  // namespace rt::java

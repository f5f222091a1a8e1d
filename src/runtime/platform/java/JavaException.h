#pragma once

#include <string>

#include "runtime/core/Errors.h"

namespace rt::java {

// An exception raised on the Java side of a call (a missing class, method
// or field, a wrong argument, an error thrown by the Java code), carried to
// the C++ caller. JavaClass() names the Java exception's class.
class JavaException : public rt::Error {
public:
    JavaException(std::string javaClass, const std::string& message)
        : rt::Error(javaClass + ": " + message), m_javaClass(std::move(javaClass)) {}

    const std::string& JavaClass() const { return m_javaClass; }

private:
    std::string m_javaClass;
};

}  // namespace rt::java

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
        : rt::Error(javaClass + ": " + message),
          m_javaClass(std::move(javaClass)),
          m_message(message) {}

    const std::string& JavaClass() const { return m_javaClass; }
    // The message without the class, as Java's own exception carries it.
    const std::string& Message() const { return m_message; }

private:
    std::string m_javaClass;
    std::string m_message;
};

}  // namespace rt::java

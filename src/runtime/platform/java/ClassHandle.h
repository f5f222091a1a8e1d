#pragma once

#include <string>

namespace rt::java {

// The virtual machine's own reference to one Java class, released with the
// last rt::java::Class holding it.
class ClassHandle {
public:
    ClassHandle() = default;
    ClassHandle(const ClassHandle&) = delete;
    ClassHandle& operator=(const ClassHandle&) = delete;
    virtual ~ClassHandle() = default;

    virtual const std::string& Name() const = 0;
};

}  // namespace rt::java

#pragma once

#include <string>

namespace rt::java {

// The virtual machine's own reference to one Java object. It is released
// when the last rt::java::Object holding it goes (a JNI global reference is
// deleted in the destructor of its handle).
class ObjectHandle {
public:
    ObjectHandle() = default;
    ObjectHandle(const ObjectHandle&) = delete;
    ObjectHandle& operator=(const ObjectHandle&) = delete;
    virtual ~ObjectHandle() = default;

    virtual const std::string& ClassName() const = 0;
};

}  // namespace rt::java

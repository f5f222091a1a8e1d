#pragma once

#include <memory>
#include <string>

#include "runtime/platform/java/ClassHandle.h"
#include "runtime/platform/java/ObjectHandle.h"
#include "runtime/platform/java/Value.h"

namespace rt::java {

// The Java side of the bridge. On a device this is the JNI; here it is the
// in-process machine where the simulated phone registers its classes. Calls
// may come from any thread. A missing class, method or field, a call with
// arguments the method does not take, and an exception thrown by the Java
// code all raise JavaException to the caller.
class VirtualMachine {
public:
    virtual ~VirtualMachine() = default;

    virtual std::shared_ptr<ClassHandle> FindClass(const std::string& name) = 0;
    virtual Value CallStatic(const ClassHandle& javaClass, const std::string& method,
                             const Args& args) = 0;
    virtual Value GetStatic(const ClassHandle& javaClass, const std::string& field) = 0;
    virtual Value Call(const ObjectHandle& object, const std::string& method, const Args& args) = 0;

    // The machine that new class handles and objects are bound to. Handles
    // keep the machine they came from, so installing another leaves them
    // working. Without an installed machine, an empty in-process one serves:
    // every class is missing.
    static void Install(std::shared_ptr<VirtualMachine> machine);
    static std::shared_ptr<VirtualMachine> Current();
};

}  // namespace rt::java

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/platform/java/JavaMethod.h"
#include "runtime/platform/java/VirtualMachine.h"

namespace rt::java {

// The machine of the simulated phone: Java classes are registered by name
// with their static methods and fields; objects are InProcessObjects. The
// registry is safe from any thread; the methods run on the calling thread,
// outside the registry's lock, so they may call back into the machine.
class InProcessVirtualMachine : public VirtualMachine {
public:
    struct ClassDefinition {
        std::string name;
        std::map<std::string, JavaMethod> staticMethods;
        // Read afresh on every access.
        std::map<std::string, std::function<Value()>> staticFields;
    };

    // Registering a name again replaces the class for handles found later.
    void RegisterClass(ClassDefinition definition);
    bool HasClass(const std::string& name) const;

    std::shared_ptr<ClassHandle> FindClass(const std::string& name) override;
    Value CallStatic(const ClassHandle& javaClass, const std::string& method,
                     const Args& args) override;
    Value GetStatic(const ClassHandle& javaClass, const std::string& field) override;
    Value Call(const ObjectHandle& object, const std::string& method, const Args& args) override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const ClassDefinition>> m_classes;
};

}  // namespace rt::java

#include "runtime/platform/java/InProcessVirtualMachine.h"

#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/OwnHandle.h"

namespace rt::java {

namespace {

class InProcessClass : public ClassHandle {
public:
    explicit InProcessClass(
        std::shared_ptr<const InProcessVirtualMachine::ClassDefinition> definition)
        : m_definition(std::move(definition)) {}
    const std::string& Name() const override { return m_definition->name; }
    const InProcessVirtualMachine::ClassDefinition& Definition() const { return *m_definition; }

private:
    std::shared_ptr<const InProcessVirtualMachine::ClassDefinition> m_definition;
};

}  // namespace

void InProcessVirtualMachine::RegisterClass(ClassDefinition definition) {
    std::lock_guard lock(m_mutex);
    std::string name = definition.name;
    m_classes[name] = std::make_shared<const ClassDefinition>(std::move(definition));
}

bool InProcessVirtualMachine::HasClass(const std::string& name) const {
    std::lock_guard lock(m_mutex);
    return m_classes.count(name) != 0;
}

std::shared_ptr<ClassHandle> InProcessVirtualMachine::FindClass(const std::string& name) {
    std::lock_guard lock(m_mutex);
    auto it = m_classes.find(name);
    if (it == m_classes.end())
        throw JavaException("java.lang.ClassNotFoundException", name);
    return std::make_shared<InProcessClass>(it->second);
}

Value InProcessVirtualMachine::CallStatic(const ClassHandle& javaClass, const std::string& method,
                                          const Args& args) {
    const ClassDefinition& definition = OwnHandle<InProcessClass>(javaClass).Definition();
    auto it = definition.staticMethods.find(method);
    if (it == definition.staticMethods.end())
        throw JavaException("java.lang.NoSuchMethodError",
                            "no static method '" + method + "' in " + definition.name);
    return it->second.Invoke(definition.name, method, args);
}

Value InProcessVirtualMachine::GetStatic(const ClassHandle& javaClass, const std::string& field) {
    const ClassDefinition& definition = OwnHandle<InProcessClass>(javaClass).Definition();
    auto it = definition.staticFields.find(field);
    if (it == definition.staticFields.end())
        throw JavaException("java.lang.NoSuchFieldError",
                            "no static field '" + field + "' in " + definition.name);
    return it->second ? it->second() : Value{};
}

Value InProcessVirtualMachine::Call(const ObjectHandle& object, const std::string& method,
                                    const Args& args) {
    return OwnHandle<InProcessObject>(object).Invoke(method, args);
}

}  // namespace rt::java

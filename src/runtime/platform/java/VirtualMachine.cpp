#include "runtime/platform/java/VirtualMachine.h"

#include <mutex>

#include "runtime/platform/java/InProcessVirtualMachine.h"

namespace rt::java {

namespace {
std::mutex g_mutex;
std::shared_ptr<VirtualMachine> g_machine;
}  // namespace

void VirtualMachine::Install(std::shared_ptr<VirtualMachine> machine) {
    std::lock_guard lock(g_mutex);
    g_machine = std::move(machine);
}

std::shared_ptr<VirtualMachine> VirtualMachine::Current() {
    std::lock_guard lock(g_mutex);
    if (!g_machine)
        g_machine = std::make_shared<InProcessVirtualMachine>();
    return g_machine;
}

}  // namespace rt::java

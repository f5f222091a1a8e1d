#include "runtime/platform/java/JvmFlavour.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "runtime/core/Errors.h"
#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/JniVirtualMachine.h"
#include "runtime/platform/java/Object.h"

namespace {

using rt::java::Class;
using rt::java::JniVirtualMachine;
using rt::java::JvmFlavour;

constexpr const char* kClassPath = VELMORA_JAR ":" VELMORA_TEST_JAR;

TEST(JvmFlavour, OnlyTheSettingsNamesNameAFlavour) {
    EXPECT_EQ(rt::java::JvmFlavourNamed("server"), JvmFlavour::Server);
    EXPECT_EQ(rt::java::JvmFlavourNamed("zero"), JvmFlavour::Zero);
    for (const char* name : {"", "Zero", "SERVER", "client", "zero ", "server\n"})
        EXPECT_EQ(rt::java::JvmFlavourNamed(name), std::nullopt) << '"' << name << '"';
}

// Java's own word for the VM that runs: where the JDK has Zero, a start
// asking for it gets it; elsewhere the server VM. The bridge works the same
// on either, and a start asking for the other flavour is refused as another
// VM would be.
TEST(JvmFlavour, ZeroRunsWhereInstalledAndTheServerVmElsewhere) {
    const bool zeroInstalled = access(rt::java::LibraryOf(JvmFlavour::Zero), R_OK) == 0;
    auto machine = JniVirtualMachine::Start(
        {kClassPath, true, JniVirtualMachine::kDefaultMaxHeapMB, JvmFlavour::Zero});
    rt::java::VirtualMachine::Install(machine);
    const auto vmName =
        Class("java.lang.System").CallStatic<std::string>("getProperty", "java.vm.name");
    EXPECT_NE(vmName.find(zeroInstalled ? "Zero" : "Server"), std::string::npos) << vmName;

    Class probe("com.velmora.probe.Probe");
    EXPECT_EQ(probe.CallStatic<std::string>("echo", "é\u00a0\U0001F600"), "é\u00a0\U0001F600");
    EXPECT_EQ(probe.CallStatic<rt::java::Object>("make", "t").Call<std::string>("echoHere", "x"),
              "t:x");

    auto server = [] {
        return JniVirtualMachine::Start(
            {kClassPath, true, JniVirtualMachine::kDefaultMaxHeapMB, JvmFlavour::Server});
    };
    if (zeroInstalled)
        EXPECT_THROW(server(), rt::InvalidOperationError);
    else
        EXPECT_NO_THROW(server()) << "the fallback is the server VM";
    rt::java::VirtualMachine::Install(nullptr);
}

}  // namespace

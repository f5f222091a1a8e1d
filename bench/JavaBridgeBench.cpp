// One bridge call on each Java machine (static and instance, a string in
// and a string out), what starting the embedded VM costs, and how much a
// million calls into it grow the process (run that one alone: the figure is
// the process's resident memory). The VM is Zero, as the app's, unless
// --vm=server asks for the server VM.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/java/Class.h"
#include "runtime/platform/java/InProcessObject.h"
#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/JniVirtualMachine.h"
#include "runtime/platform/java/Object.h"

namespace {

using rt::java::Args;
using rt::java::Value;

constexpr const char* kProbe = "com.velmora.probe.Probe";
const std::string kText = "Connect to the fastest server";

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

std::shared_ptr<rt::java::JniVirtualMachine> g_jvm;
rt::java::JvmFlavour g_flavour = rt::java::JvmFlavour::Zero;

std::shared_ptr<rt::java::JniVirtualMachine> StartJvm() {
    return rt::java::JniVirtualMachine::Start({VELMORA_JAR ":" VELMORA_TEST_JAR, false,
                                               rt::java::JniVirtualMachine::kDefaultMaxHeapMB,
                                               g_flavour});
}

// Registered first, so that it is the process's first start.
void JvmStartUp(benchmark::State& state) {
    for (auto _ : state) {
        const int64_t before = ResidentBytes();
        const auto started = std::chrono::steady_clock::now();
        g_jvm = StartJvm();
        benchmark::DoNotOptimize(g_jvm->FindClass(kProbe));
        const auto took = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        state.counters["resident_MB"] = static_cast<double>(ResidentBytes() - before) / 1e6;
        state.counters["heap_MB"] =
            static_cast<double>(rt::java::JniVirtualMachine::HeapInUse()) / 1e6;
        state.SetLabel(std::string(rt::java::NameOf(rt::java::Installed(g_flavour))));
    }
}
BENCHMARK(JvmStartUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

std::shared_ptr<rt::java::VirtualMachine> InProcess() {
    auto machine = std::make_shared<rt::java::InProcessVirtualMachine>();
    auto made = std::make_shared<rt::java::InProcessObject>(kProbe);
    made->DefineMethod("echoHere", {{rt::java::JavaType::String}, [](const Args& args) {
                                        return Value("x:" + std::get<std::string>(args[0]));
                                    }});
    rt::java::InProcessVirtualMachine::ClassDefinition probe{kProbe, {}, {}};
    probe.staticMethods["echo"] = {{rt::java::JavaType::String},
                                   [](const Args& args) { return args[0]; }};
    probe.staticMethods["make"] = {{rt::java::JavaType::String}, [made](const Args&) {
                                       return Value(rt::java::ObjectRef(made));
                                   }};
    machine->RegisterClass(std::move(probe));
    return machine;
}

std::shared_ptr<rt::java::VirtualMachine> Machine(int64_t which) {
    if (which == 0)
        return InProcess();
    if (!g_jvm)
        g_jvm = StartJvm();
    return g_jvm;
}

// Argument 0: the in-process machine; 1: the embedded VM through JNI.
void StaticCall(benchmark::State& state) {
    rt::java::VirtualMachine::Install(Machine(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "inprocess" : "jvm");
    rt::java::Class probe(kProbe);
    for (auto _ : state)
        benchmark::DoNotOptimize(probe.CallStatic<std::string>("echo", kText));
    rt::java::VirtualMachine::Install(nullptr);
}
BENCHMARK(StaticCall)->Arg(0)->Arg(1);

void InstanceCall(benchmark::State& state) {
    rt::java::VirtualMachine::Install(Machine(state.range(0)));
    state.SetLabel(state.range(0) == 0 ? "inprocess" : "jvm");
    rt::java::Object made = rt::java::Class(kProbe).CallStatic<rt::java::Object>("make", "x");
    for (auto _ : state)
        benchmark::DoNotOptimize(made.Call<std::string>("echoHere", kText));
    rt::java::VirtualMachine::Install(nullptr);
}
BENCHMARK(InstanceCall)->Arg(0)->Arg(1);

// A million bridge calls into the embedded VM, half static and half on an
// object, each with a string in and out: the VM's heap is fixed, so the
// process must end them about as large as it began.
void JvmMillionCalls(benchmark::State& state) {
    rt::java::VirtualMachine::Install(Machine(1));
    rt::java::Class probe(kProbe);
    rt::java::Object made = probe.CallStatic<rt::java::Object>("make", "x");
    // Warmed up first: the first calls load and compile what later ones use.
    for (int i = 0; i < 10000; ++i)
        benchmark::DoNotOptimize(probe.CallStatic<std::string>("echo", kText));
    const int64_t before = ResidentBytes();
    for (auto _ : state) {
        for (int i = 0; i < 500000; ++i) {
            benchmark::DoNotOptimize(probe.CallStatic<std::string>("echo", kText));
            benchmark::DoNotOptimize(made.Call<std::string>("echoHere", kText));
        }
    }
    state.counters["grown_MB"] = static_cast<double>(ResidentBytes() - before) / 1e6;
    state.counters["resident_MB"] = static_cast<double>(ResidentBytes()) / 1e6;
    rt::java::VirtualMachine::Install(nullptr);
}
BENCHMARK(JvmMillionCalls)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--vm=", 5) != 0) {
            rest.push_back(argv[i]);
            continue;
        }
        auto flavour = rt::java::JvmFlavourNamed(argv[i] + 5);
        if (!flavour) {
            std::fprintf(stderr, "%s: --vm takes server or zero, not '%s'\n", argv[0], argv[i] + 5);
            return 2;
        }
        g_flavour = *flavour;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

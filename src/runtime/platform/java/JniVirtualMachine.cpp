#include "runtime/platform/java/JniVirtualMachine.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/platform/java/JniNatives.h"
#include "runtime/platform/java/JniObject.h"
#include "runtime/platform/java/JniRuntime.h"
#include "runtime/platform/java/JniThread.h"
#include "runtime/platform/java/OwnHandle.h"

namespace rt::java {

namespace {

std::mutex g_startMutex;
std::string g_startedWith;  // the options of the VM this process started
std::mutex g_diagnosticsMutex;
std::string* g_diagnostics = new std::string();  // never destroyed, like the VM

jint JNICALL Diagnose(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char line[1024];
    int length = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    {
        std::lock_guard lock(g_diagnosticsMutex);
        g_diagnostics->append(line);
    }
    std::fputs(line, stream ? stream : stderr);
    return length;
}

std::string Describe(const JniVirtualMachine::Options& options, JvmFlavour flavour) {
    return options.classPath + ", a heap of " + std::to_string(options.maxHeapMB) + " MB" +
           (options.checkJni ? " (checked)" : "") + ", the " + std::string(NameOf(flavour)) + " VM";
}

}  // namespace

std::shared_ptr<JniVirtualMachine> JniVirtualMachine::Start(const Options& options) {
    if (options.maxHeapMB < kMinHeapMB || options.maxHeapMB > kMaxHeapMB)
        throw rt::ArgumentError("maxHeapMB", "a Java heap of " + std::to_string(options.maxHeapMB) +
                                                 " MB is outside " + std::to_string(kMinHeapMB) +
                                                 " to " + std::to_string(kMaxHeapMB) + " MB");
    const JvmFlavour flavour = Installed(options.flavour);
    std::lock_guard lock(g_startMutex);
    if (JavaVM* vm = JniRuntime::Instance().Vm()) {
        // A VM the host started (Java first) has the app's classes already.
        if (g_startedWith.empty())
            return Adopt(vm);
        if (g_startedWith != Describe(options, flavour))
            throw rt::InvalidOperationError("the Java VM runs already, with " + g_startedWith);
        return Adopt(vm);
    }
    void* library = dlopen(LibraryOf(flavour), RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        throw rt::InvalidOperationError(std::string("cannot load the Java VM: ") + dlerror());
    using Create = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<Create>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create)
        throw rt::InvalidOperationError("the Java VM library has no JNI_CreateJavaVM");

    std::vector<std::string> texts = {
        "-Djava.class.path=" + options.classPath,
        // The app keeps its own signals (interrupt, terminate); the VM only
        // those it needs inside itself.
        "-Xrs",
        "-XX:+UseSerialGC",
        "-Xss1m",
        "-Xmx" + std::to_string(options.maxHeapMB) + "m",
        // A young generation of an eighth of the heap: every bridge call
        // leaves short-lived strings, and the process keeps resident all the
        // young space they ever filled.
        "-Xmn" + std::to_string(std::max(2, options.maxHeapMB / 8)) + "m",
        // No shared performance file.
        "-XX:-UsePerfData",
        // The JDK's class archive keeps some 12 MB resident to share classes
        // between VMs; the host needs under a thousand and is the only VM.
        "-Xshare:off",
    };
    if (flavour == JvmFlavour::Server) {
        // A small footprint: one compiler tier and a small code cache (the
        // host's code is small and its calls few). Zero has no compiler and
        // refuses a compiler count.
        for (const char* text :
             {"-XX:TieredStopAtLevel=1", "-XX:CICompilerCount=1", "-XX:ReservedCodeCacheSize=16m"})
            texts.emplace_back(text);
    }
    if (options.checkJni)
        texts.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> vmOptions;
    for (std::string& text : texts)
        vmOptions.push_back({text.data(), nullptr});
    vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&Diagnose)});
    JavaVMInitArgs init{JNI_VERSION_1_6, static_cast<jint>(vmOptions.size()), vmOptions.data(),
                        JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    jint status = create(&vm, &env, &init);
    if (status != JNI_OK)
        throw rt::InvalidOperationError("the Java VM did not start (JNI error " +
                                        std::to_string(status) + ")");
    g_startedWith = Describe(options, flavour);
    return Adopt(vm);
}

std::shared_ptr<JniVirtualMachine> JniVirtualMachine::Adopt(JavaVM* vm) {
    JniRuntime::Instance().Initialise(vm);
    return std::shared_ptr<JniVirtualMachine>(new JniVirtualMachine());
}

JniVirtualMachine::~JniVirtualMachine() {
    JniNatives::Instance().ClearOwner(this);
}

void JniVirtualMachine::SetMessageSink(MessageSink sink) {
    JniNatives::Instance().SetSink(this, std::move(sink));
}

void JniVirtualMachine::DefineNative(const std::string& name, NativeFunction function) {
    JniNatives::Instance().Define(this, name, std::move(function));
}

std::shared_ptr<ClassHandle> JniVirtualMachine::FindClass(const std::string& name) {
    JniRuntime& runtime = JniRuntime::Instance();
    return std::make_shared<JniClass>(runtime.FindClass(runtime.Env(), name));
}

Value JniVirtualMachine::CallStatic(const ClassHandle& javaClass, const std::string& method,
                                    const Args& args) {
    JniRuntime& runtime = JniRuntime::Instance();
    return runtime.Invoke(runtime.Env(), OwnHandle<JniClass>(javaClass).Info(), nullptr, method,
                          args);
}

Value JniVirtualMachine::GetStatic(const ClassHandle& javaClass, const std::string& field) {
    JniRuntime& runtime = JniRuntime::Instance();
    return runtime.ReadStatic(runtime.Env(), OwnHandle<JniClass>(javaClass).Info(), field);
}

Value JniVirtualMachine::Call(const ObjectHandle& object, const std::string& method,
                              const Args& args) {
    const JniObject& own = OwnHandle<JniObject>(object);
    JniRuntime& runtime = JniRuntime::Instance();
    return runtime.Invoke(runtime.Env(), own.Info(), own.Ref(), method, args);
}

std::string JniVirtualMachine::Diagnostics() {
    std::lock_guard lock(g_diagnosticsMutex);
    return *g_diagnostics;
}

size_t JniVirtualMachine::RunnablesHeld() {
    return JniNatives::Instance().RunnableCount();
}

int64_t JniVirtualMachine::HeapInUse() {
    JniRuntime& runtime = JniRuntime::Instance();
    JNIEnv* env = runtime.Env();
    JniLocalFrame frame(env, 8);
    auto check = [&] { runtime.ThrowIfPending(env); };
    jclass system = env->FindClass("java/lang/System");
    check();
    jmethodID gc = env->GetStaticMethodID(system, "gc", "()V");
    check();
    env->CallStaticVoidMethod(system, gc);
    check();
    jclass runtimeClass = env->FindClass("java/lang/Runtime");
    check();
    jmethodID get = env->GetStaticMethodID(runtimeClass, "getRuntime", "()Ljava/lang/Runtime;");
    check();
    jmethodID total = env->GetMethodID(runtimeClass, "totalMemory", "()J");
    check();
    jmethodID free = env->GetMethodID(runtimeClass, "freeMemory", "()J");
    check();
    jobject current = env->CallStaticObjectMethod(runtimeClass, get);
    check();
    jlong totalBytes = env->CallLongMethod(current, total);
    check();
    jlong freeBytes = env->CallLongMethod(current, free);
    check();
    return totalBytes - freeBytes;
}

}  // namespace rt::java

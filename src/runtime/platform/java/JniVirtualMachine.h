#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/java/JvmFlavour.h"
#include "runtime/platform/java/VirtualMachine.h"

namespace rt::java {

// The bridge's calls on a real Java virtual machine, through JNI.
//
// Here Start embeds one (Debian's OpenJDK, loaded at run time) with the
// app's class path; on a device the process already runs in a VM, which
// Adopt takes instead. A process has one VM for its whole life (JNI cannot
// start a second), so every machine made here shares it; destroying a
// machine drops its message sink and native functions, not the VM.
//
// Methods and fields are found by name and argument types through Java
// reflection, with the in-process machine's rules (a primitive parameter
// takes exactly its type, a reference one null or any assignable object;
// the most specific overload wins), and cached per class and argument
// types. Every local reference a call makes is released before it returns.
// A Java exception becomes JavaException and is cleared. Any thread may
// call: threads Java does not know are attached, and detached when they
// end.
class JniVirtualMachine : public VirtualMachine {
public:
    struct Options {
        std::string classPath;
        // Lets the VM check every JNI call (-Xcheck:jni); its warnings go to
        // Diagnostics().
        bool checkJni = false;
        // The heap's limit (-Xmx), fixed as a phone fixes an app's: a VM left
        // to size its own heap grows it with the machine's memory. Outside
        // kMinHeapMB to kMaxHeapMB, Start raises rt::ArgumentError.
        int maxHeapMB = kDefaultMaxHeapMB;
        // Zero falls back to Server where the JDK has no Zero VM.
        JvmFlavour flavour = JvmFlavour::Server;
    };
    // Ample for the host's classes and a phone's bridge traffic.
    static constexpr int kDefaultMaxHeapMB = 32;
    static constexpr int kMinHeapMB = 8;
    static constexpr int kMaxHeapMB = 1024;
    // The host's messages (object, method, text), from any Java thread.
    using MessageSink = std::function<void(const std::string& object, const std::string& method,
                                           const std::string& text)>;
    // A C++ function that Java calls through com.velmora.rt.NativeCalls.
    using NativeFunction = std::function<Value(const Args&)>;

    // Starts the embedded VM, or joins the one this process started before
    // with the same options (the flavour it fell back to counts), or the one
    // the host started and handed to Adopt (its class path is the host's).
    // Raises rt::Error when it cannot.
    static std::shared_ptr<JniVirtualMachine> Start(const Options& options);
    // Takes a VM that runs already: on a device, the app's, from JNI_OnLoad,
    // where FindClass still sees the app's class loader (the runtime's Java
    // classes ship in the app). Later lookups go through that loader, so
    // threads attached from C++ find the app's classes too.
    static std::shared_ptr<JniVirtualMachine> Adopt(JavaVM* vm);

    JniVirtualMachine(const JniVirtualMachine&) = delete;
    JniVirtualMachine& operator=(const JniVirtualMachine&) = delete;
    ~JniVirtualMachine() override;

    // Where com.velmora.rt.RuntimePlayer.sendMessage goes; by default, to
    // rt::SendMessage.
    void SetMessageSink(MessageSink sink);
    void DefineNative(const std::string& name, NativeFunction function);

    std::shared_ptr<ClassHandle> FindClass(const std::string& name) override;
    Value CallStatic(const ClassHandle& javaClass, const std::string& method,
                     const Args& args) override;
    Value GetStatic(const ClassHandle& javaClass, const std::string& field) override;
    Value Call(const ObjectHandle& object, const std::string& method, const Args& args) override;

    // What the VM printed about itself (JNI check warnings), since start.
    static std::string Diagnostics();
    // The VM's heap in use after a full collection, in bytes.
    static int64_t HeapInUse();
    // The runnables handed to Java that Java still holds.
    static size_t RunnablesHeld();

private:
    JniVirtualMachine() = default;
};

}  // namespace rt::java

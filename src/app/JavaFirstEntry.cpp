/*
 * Binds the native side of the Java class to this library and runs the app when Java calls it.
 * OnLoad must succeed first: it adopts the VM and registers Run. Run then turns the Java arguments
 * into C++ ones, installs the host platform and stays in App::Main until the app ends. Both catch
 * every C++ exception and hand it to Java, because none may unwind through the VM's frames.
 */
#include "app/JavaFirstEntry.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/JavaFirstPlatform.h"
#include "runtime/core/Errors.h"
#include "runtime/core/HostPlatform.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/JniRuntime.h"
#include "runtime/platform/java/JniVirtualMachine.h"

namespace velmora {

namespace {

// Kept for the process's life, as the VM is.
std::shared_ptr<rt::java::JniVirtualMachine>* g_machine = nullptr;

// The folder this library was loaded from, where its own files lie beside
// it (on a phone: the app's native library folder).
std::filesystem::path LibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&JavaFirstEntry::OnLoad), &info) == 0 || !info.dli_fname)
        return {};
    // With an error code canonical does not throw; a path that cannot be resolved gives an empty
    // folder.
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path() : file.parent_path();
}

std::string ReadOptional(JNIEnv* env, jstring text) {
    // A null Java string becomes empty, which JavaFirstPlatform::DataFolder reports as no folder.
    return text ? rt::java::JniRuntime::Instance().ReadString(env, text) : std::string();
}

}  // namespace

jint JavaFirstEntry::OnLoad(JavaVM* vm) {
    JNIEnv* env = nullptr;
    // Without an environment no Java exception can be raised, so the error code is the only answer
    // here.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    try {
        // Here the class loader is the one that loaded the library, which
        // knows the app's classes (a thread attached later would not).
        g_machine = new std::shared_ptr<rt::java::JniVirtualMachine>(
            rt::java::JniVirtualMachine::Adopt(vm));
        // The signature must match Run's parameters after the class: a string array and two
        // strings, with an int returned. Registration looks the method up by exactly this text.
        const JNINativeMethod appMethods[] = {
            {const_cast<char*>("run"),
             const_cast<char*>("([Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I"),
             reinterpret_cast<void*>(&JavaFirstEntry::Run)}};
        struct NativeClass {
            const char* name;
            const JNINativeMethod* methods;
            jint count;
        };
        const NativeClass native = {"com/velmora/rt/NativeApp", appMethods, 1};
        jclass app = env->FindClass(native.name);
        // FindClass leaves a Java exception pending when it fails; it has to be dealt with before
        // the next JNI call uses the class.
        rt::java::JniRuntime::Instance().ThrowIfPending(env);
        const jint status = env->RegisterNatives(app, native.methods, native.count);
        env->DeleteLocalRef(app);
        if (status != 0) {
            rt::java::JniRuntime::Instance().ThrowIfPending(env);
            return JNI_ERR;
        }
    } catch (...) {
        rt::java::JniRuntime::Instance().ThrowToJava(env);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}

jint JNICALL JavaFirstEntry::Run(JNIEnv* env, jclass, jobjectArray args, jstring dataFolder,
                                 jstring assetFolder) {
    try {
        rt::java::JniRuntime& runtime = rt::java::JniRuntime::Instance();
        if (!args)
            throw rt::java::JavaException("java.lang.NullPointerException",
                                          "NativeApp.run needs the command line");
        std::vector<std::string> argv = {"velmora"};
        const jsize count = env->GetArrayLength(args);
        for (jsize i = 0; i < count; ++i) {
            auto arg = static_cast<jstring>(env->GetObjectArrayElement(args, i));
            runtime.ThrowIfPending(env);
            if (!arg)
                throw rt::java::JavaException("java.lang.NullPointerException",
                                              "argument " + std::to_string(i) + " is null");
            argv.push_back(runtime.ReadString(env, arg));
            // Released in each round, so that a long command line does not pile up local
            // references until Run returns.
            env->DeleteLocalRef(arg);
        }
        // Installed before App::Main, so that the app finds these folders from its start.
        rt::HostPlatform::Install(std::make_shared<JavaFirstPlatform>(
            ReadOptional(env, dataFolder), ReadOptional(env, assetFolder), LibraryFolder()));
        return App::Main(argv);
    } catch (...) {
        rt::java::JniRuntime::Instance().ThrowToJava(env);
        // Java sees the pending exception, not this value.
        return 1;
    }
}

}  // namespace velmora

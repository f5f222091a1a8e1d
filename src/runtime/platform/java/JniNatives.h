#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "runtime/platform/java/Runnable.h"
#include "runtime/platform/java/Value.h"

namespace rt::java {

// What the Java side calls back into: the message sink, the C++ functions
// defined by name, and the runnables handed to Java, each under an id until
// Java lets its object go. One per process, like the VM; safe from any
// thread. Each entry point turns a C++ exception into a pending Java one.
class JniNatives {
public:
    using MessageSink =
        std::function<void(const std::string&, const std::string&, const std::string&)>;
    using NativeFunction = std::function<Value(const Args&)>;

    static JniNatives& Instance();
    // Binds the native methods of the runtime's Java classes.
    static void Register(JNIEnv* env);

    void SetSink(const void* owner, MessageSink sink);
    void Define(const void* owner, const std::string& name, NativeFunction function);
    // Drops the sink and the functions that owner set.
    void ClearOwner(const void* owner);

    int64_t AddRunnable(const Runnable& runnable);
    void ReleaseRunnable(int64_t id);
    size_t RunnableCount() const;

private:
    JniNatives() = default;
    static void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method,
                                    jstring text);
    static void JNICALL RunRunnable(JNIEnv* env, jclass, jlong id);
    static void JNICALL ReleaseRunnableNative(JNIEnv* env, jclass, jlong id);
    static jobject JNICALL Invoke(JNIEnv* env, jclass, jstring name, jobjectArray args);

    mutable std::mutex m_mutex;
    const void* m_sinkOwner = nullptr;
    MessageSink m_sink;
    std::map<std::string, std::pair<const void*, NativeFunction>> m_functions;
    int64_t m_nextId = 1;
    std::map<int64_t, Runnable> m_runnables;
};

}  // namespace rt::java

#include "runtime/platform/java/JniNatives.h"

#include "runtime/core/Errors.h"
#include "runtime/core/MessageQueue.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/JniRuntime.h"

namespace rt::java {

JniNatives& JniNatives::Instance() {
    // Never destroyed: Java threads may call in while the process ends.
    static JniNatives* natives = new JniNatives();
    return *natives;
}

void JniNatives::Register(JNIEnv* env) {
    const JNINativeMethod playerMethods[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&JniNatives::SendMessage)}};
    const JNINativeMethod runnableMethods[] = {
        {const_cast<char*>("run"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&JniNatives::RunRunnable)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"),
         reinterpret_cast<void*>(&JniNatives::ReleaseRunnableNative)}};
    const JNINativeMethod callMethods[] = {
        {const_cast<char*>("invoke"),
         const_cast<char*>("(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&JniNatives::Invoke)}};
    struct NativeClass {
        const char* name;
        const JNINativeMethod* methods;
        jint count;
    };
    const NativeClass classes[] = {
        {"com/velmora/rt/RuntimePlayer", playerMethods, 1},
        {"com/velmora/rt/NativeRunnable", runnableMethods, 2},
        {"com/velmora/rt/NativeCalls", callMethods, 1},
    };
    JniRuntime& runtime = JniRuntime::Instance();
    for (const NativeClass& native : classes) {
        jclass javaClass = env->FindClass(native.name);
        runtime.ThrowIfPending(env);
        // The natives stay bound after the class's local reference goes.
        jint status = env->RegisterNatives(javaClass, native.methods, native.count);
        env->DeleteLocalRef(javaClass);
        if (status != 0)
            runtime.ThrowIfPending(env);
    }
}

void JniNatives::SetSink(const void* owner, MessageSink sink) {
    std::lock_guard lock(m_mutex);
    m_sinkOwner = owner;
    m_sink = std::move(sink);
}

void JniNatives::Define(const void* owner, const std::string& name, NativeFunction function) {
    std::lock_guard lock(m_mutex);
    m_functions[name] = {owner, std::move(function)};
}

void JniNatives::ClearOwner(const void* owner) {
    std::lock_guard lock(m_mutex);
    if (m_sinkOwner == owner) {
        m_sinkOwner = nullptr;
        m_sink = nullptr;
    }
    std::erase_if(m_functions, [owner](const auto& entry) { return entry.second.first == owner; });
}

int64_t JniNatives::AddRunnable(const Runnable& runnable) {
    std::lock_guard lock(m_mutex);
    int64_t id = m_nextId++;
    m_runnables.emplace(id, runnable);
    return id;
}

void JniNatives::ReleaseRunnable(int64_t id) {
    Runnable released;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_runnables.find(id);
        if (it == m_runnables.end())
            return;
        released = std::move(it->second);
        m_runnables.erase(it);
    }
    // The code's captures go here, outside the lock.
}

size_t JniNatives::RunnableCount() const {
    std::lock_guard lock(m_mutex);
    return m_runnables.size();
}

void JNICALL JniNatives::SendMessage(JNIEnv* env, jclass, jstring object, jstring method,
                                     jstring text) {
    try {
        JniRuntime& runtime = JniRuntime::Instance();
        if (!object || !method)
            throw JavaException("java.lang.NullPointerException",
                                "sendMessage needs an object and a method name");
        std::string objectName = runtime.ReadString(env, object);
        std::string methodName = runtime.ReadString(env, method);
        std::string body = text ? runtime.ReadString(env, text) : std::string();
        MessageSink sink;
        {
            std::lock_guard lock(Instance().m_mutex);
            sink = Instance().m_sink;
        }
        if (sink)
            sink(objectName, methodName, body);
        else
            rt::SendMessage(objectName, methodName, body);
    } catch (...) {
        JniRuntime::Instance().ThrowToJava(env);
    }
}

void JNICALL JniNatives::RunRunnable(JNIEnv* env, jclass, jlong id) {
    try {
        Runnable runnable;
        {
            std::lock_guard lock(Instance().m_mutex);
            auto it = Instance().m_runnables.find(id);
            if (it == Instance().m_runnables.end())
                throw JavaException("java.lang.IllegalStateException", "the runnable is gone");
            runnable = it->second;
        }
        runnable.Run();
    } catch (...) {
        JniRuntime::Instance().ThrowToJava(env);
    }
}

void JNICALL JniNatives::ReleaseRunnableNative(JNIEnv*, jclass, jlong id) {
    Instance().ReleaseRunnable(id);
}

jobject JNICALL JniNatives::Invoke(JNIEnv* env, jclass, jstring name, jobjectArray args) {
    try {
        JniRuntime& runtime = JniRuntime::Instance();
        if (!name)
            throw JavaException("java.lang.NullPointerException", "a native call needs a name");
        std::string functionName = runtime.ReadString(env, name);
        NativeFunction function;
        {
            std::lock_guard lock(Instance().m_mutex);
            auto it = Instance().m_functions.find(functionName);
            if (it != Instance().m_functions.end())
                function = it->second.second;
        }
        if (!function)
            throw JavaException("java.lang.UnsatisfiedLinkError",
                                "no native function '" + functionName + "'");
        Args converted;
        jsize count = args ? env->GetArrayLength(args) : 0;
        for (jsize i = 0; i < count; ++i) {
            jobject element = env->GetObjectArrayElement(args, i);
            converted.push_back(runtime.FromJava(env, element));
            env->DeleteLocalRef(element);
        }
        Value result = function(converted);
        return runtime.ToJava(env, result);
    } catch (...) {
        JniRuntime::Instance().ThrowToJava(env);
        return nullptr;
    }
}

}  // namespace rt::java

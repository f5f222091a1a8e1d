#pragma once

#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/platform/java/Value.h"

namespace rt::java {

// The process's side of its one Java VM: the runtime's helper classes, the
// classes found so far with their methods and fields by argument types, and
// the conversions of values both ways. Made once and never destroyed, as
// the VM is not: Java threads may call in until the process ends.
class JniRuntime {
public:
    struct Member {
        jmethodID method = nullptr;
        jfieldID field = nullptr;
        // The JNI type letters (V Z B C S I J F D L): the result, then each
        // parameter.
        std::string kinds;
    };
    struct ClassInfo {
        std::string name;
        jclass javaClass = nullptr;  // a global reference
        std::mutex mutex;
        std::map<std::string, Member> members;
    };

    static JniRuntime& Instance();

    // Loads the helper classes and registers the native methods; once.
    void Initialise(JavaVM* vm);
    JavaVM* Vm() const { return m_vm; }
    JNIEnv* Env() const;

    std::shared_ptr<ClassInfo> FindClass(JNIEnv* env, const std::string& name);
    // The class of an object, which need not be one FindClass can load by
    // name (a nested or generated class).
    std::shared_ptr<ClassInfo> ClassOf(JNIEnv* env, jobject object, const std::string& name);
    Value Invoke(JNIEnv* env, ClassInfo& owner, jobject target, const std::string& method,
                 const Args& args);
    Value ReadStatic(JNIEnv* env, ClassInfo& owner, const std::string& field);

    jstring NewString(JNIEnv* env, const std::string& utf8);
    std::string ReadString(JNIEnv* env, jstring text);
    // A Java value as the bridge's: String, boxed primitives, other objects.
    Value FromJava(JNIEnv* env, jobject object);
    // The bridge's value as a Java object, primitives boxed; a local reference.
    jobject ToJava(JNIEnv* env, const Value& value);
    // Raises a pending Java exception as JavaException, clearing it.
    void ThrowIfPending(JNIEnv* env);
    // Makes the C++ exception being handled pending in Java: a JavaException
    // as its Java class, any other as com.velmora.rt.NativeException.
    void ThrowToJava(JNIEnv* env);

private:
    JniRuntime() = default;
    jclass GlobalClass(JNIEnv* env, const char* name);
    jmethodID StaticMethod(JNIEnv* env, jclass owner, const char* name, const char* signature);
    Member Lookup(JNIEnv* env, ClassInfo& owner, const std::string& method, bool isStatic,
                  const Args& args, const std::string& key);
    jvalue Argument(JNIEnv* env, char kind, const Value& value);
    Value Result(JNIEnv* env, char kind, jvalue value);
    jobject NewRunnable(JNIEnv* env, const Runnable& runnable);

    JavaVM* m_vm = nullptr;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<ClassInfo>> m_classes;

    jclass m_string = nullptr, m_class = nullptr, m_runnable = nullptr, m_nativeRunnable = nullptr,
           m_reflect = nullptr, m_runtimeError = nullptr;
    jclass m_boolean = nullptr, m_integer = nullptr, m_long = nullptr, m_float = nullptr,
           m_double = nullptr;
    jclass m_primitiveBoolean = nullptr, m_primitiveInt = nullptr, m_primitiveLong = nullptr,
           m_primitiveFloat = nullptr, m_primitiveDouble = nullptr;
    jmethodID m_findClass = nullptr, m_findMethod = nullptr, m_findStaticField = nullptr,
              m_methodKinds = nullptr, m_fieldKind = nullptr, m_className = nullptr,
              m_nativeRunnableInit = nullptr, m_getMessage = nullptr;
    jmethodID m_booleanOf = nullptr, m_integerOf = nullptr, m_longOf = nullptr, m_floatOf = nullptr,
              m_doubleOf = nullptr;
    jmethodID m_booleanValue = nullptr, m_intValue = nullptr, m_longValue = nullptr,
              m_floatValue = nullptr, m_doubleValue = nullptr;
};

}  // namespace rt::java

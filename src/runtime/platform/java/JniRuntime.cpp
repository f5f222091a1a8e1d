#include "runtime/platform/java/JniRuntime.h"

#include <vector>

#include "runtime/core/Errors.h"
#include "runtime/platform/java/JavaException.h"
#include "runtime/platform/java/JniNatives.h"
#include "runtime/platform/java/JniObject.h"
#include "runtime/platform/java/JniThread.h"
#include "runtime/platform/java/ModifiedUtf8.h"
#include "runtime/platform/java/OwnHandle.h"

namespace rt::java {

namespace {

// Room for what one call makes: its arguments, the argument types on a
// cache miss, the result and its class name.
constexpr jint kFrameCapacity = 32;

std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.')
            c = '/';
    return name;
}

char KindOf(const Value& value) {
    switch (value.index()) {
        case 0:
            return 'N';
        case 1:
            return 'Z';
        case 2:
            return 'I';
        case 3:
            return 'J';
        case 4:
            return 'F';
        case 5:
            return 'D';
        case 6:
            return 's';
        case 7:
            return 'O';
        default:
            return 'R';
    }
}

// A member of owner by key, resolved on a miss outside the lock: resolving
// may run Java code that calls back.
template <typename Resolve>
JniRuntime::Member Cached(JniRuntime::ClassInfo& owner, const std::string& key, Resolve resolve) {
    {
        std::lock_guard lock(owner.mutex);
        auto it = owner.members.find(key);
        if (it != owner.members.end())
            return it->second;
    }
    JniRuntime::Member member = resolve();
    std::lock_guard lock(owner.mutex);
    owner.members.emplace(key, member);
    return member;
}

}  // namespace

JniRuntime& JniRuntime::Instance() {
    // Never destroyed: Java threads may call in while the process ends.
    static JniRuntime* runtime = new JniRuntime();
    return *runtime;
}

JNIEnv* JniRuntime::Env() const {
    if (!m_vm)
        throw rt::InvalidOperationError("the Java VM has not started");
    return JniThread::Env(m_vm);
}

jclass JniRuntime::GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    ThrowIfPending(env);
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

jmethodID JniRuntime::StaticMethod(JNIEnv* env, jclass owner, const char* name,
                                   const char* signature) {
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    ThrowIfPending(env);
    return id;
}

void JniRuntime::Initialise(JavaVM* vm) {
    std::lock_guard lock(m_mutex);
    if (m_vm == vm)
        return;
    if (m_vm)
        throw rt::InvalidOperationError("the process has another Java VM already");
    JNIEnv* env = JniThread::Env(vm);
    JniLocalFrame frame(env, kFrameCapacity);
    m_string = GlobalClass(env, "java/lang/String");
    m_class = GlobalClass(env, "java/lang/Class");
    m_runnable = GlobalClass(env, "java/lang/Runnable");
    m_runtimeError = GlobalClass(env, "java/lang/RuntimeException");
    m_nativeRunnable = GlobalClass(env, "com/velmora/rt/NativeRunnable");
    m_reflect = GlobalClass(env, "com/velmora/rt/Reflect");
    // Only to register their natives, which stay bound after the frame goes.
    jclass player = env->FindClass("com/velmora/rt/RuntimePlayer");
    ThrowIfPending(env);
    jclass nativeCalls = env->FindClass("com/velmora/rt/NativeCalls");
    ThrowIfPending(env);

    struct Box {
        const char* name;
        const char* letter;
        jclass* boxed;
        jclass* primitive;
        jmethodID* valueOf;
        jmethodID* value;
        const char* valueName;
    };
    const Box boxes[] = {
        {"java/lang/Boolean", "Z", &m_boolean, &m_primitiveBoolean, &m_booleanOf, &m_booleanValue,
         "booleanValue"},
        {"java/lang/Integer", "I", &m_integer, &m_primitiveInt, &m_integerOf, &m_intValue,
         "intValue"},
        {"java/lang/Long", "J", &m_long, &m_primitiveLong, &m_longOf, &m_longValue, "longValue"},
        {"java/lang/Float", "F", &m_float, &m_primitiveFloat, &m_floatOf, &m_floatValue,
         "floatValue"},
        {"java/lang/Double", "D", &m_double, &m_primitiveDouble, &m_doubleOf, &m_doubleValue,
         "doubleValue"},
    };
    for (const Box& box : boxes) {
        *box.boxed = GlobalClass(env, box.name);
        jfieldID type = env->GetStaticFieldID(*box.boxed, "TYPE", "Ljava/lang/Class;");
        ThrowIfPending(env);
        jobject primitive = env->GetStaticObjectField(*box.boxed, type);
        *box.primitive = static_cast<jclass>(env->NewGlobalRef(primitive));
        std::string boxedSignature = std::string("L") + box.name + ";";
        *box.valueOf = StaticMethod(env, *box.boxed, "valueOf",
                                    ("(" + std::string(box.letter) + ")" + boxedSignature).c_str());
        *box.value =
            env->GetMethodID(*box.boxed, box.valueName, ("()" + std::string(box.letter)).c_str());
        ThrowIfPending(env);
    }

    m_findClass =
        StaticMethod(env, m_reflect, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    m_findMethod = StaticMethod(
        env, m_reflect, "findMethod",
        "(Ljava/lang/Class;Ljava/lang/String;Z[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
    m_findStaticField =
        StaticMethod(env, m_reflect, "findStaticField",
                     "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/reflect/Field;");
    m_methodKinds = StaticMethod(env, m_reflect, "methodKinds",
                                 "(Ljava/lang/reflect/Method;)Ljava/lang/String;");
    m_fieldKind = StaticMethod(env, m_reflect, "fieldKind", "(Ljava/lang/reflect/Field;)C");
    m_className =
        StaticMethod(env, m_reflect, "className", "(Ljava/lang/Object;)Ljava/lang/String;");
    m_nativeRunnableInit = env->GetMethodID(m_nativeRunnable, "<init>", "(J)V");
    ThrowIfPending(env);
    jclass throwable = env->FindClass("java/lang/Throwable");
    ThrowIfPending(env);
    m_getMessage = env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
    ThrowIfPending(env);
    JniNatives::Register(env, player, m_nativeRunnable, nativeCalls);
    m_vm = vm;
}

std::shared_ptr<JniRuntime::ClassInfo> JniRuntime::FindClass(JNIEnv* env, const std::string& name) {
    {
        std::lock_guard lock(m_mutex);
        auto it = m_classes.find(name);
        if (it != m_classes.end())
            return it->second;
    }
    // Outside the lock: loading runs static initialisers, which may call back.
    JniLocalFrame frame(env, kFrameCapacity);
    jstring javaName = NewString(env, name);
    jobject found = env->CallStaticObjectMethod(m_reflect, m_findClass, javaName);
    ThrowIfPending(env);
    auto info = std::make_shared<ClassInfo>();
    info->name = name;
    info->javaClass = static_cast<jclass>(env->NewGlobalRef(found));
    std::lock_guard lock(m_mutex);
    auto [it, added] = m_classes.emplace(name, info);
    if (!added)
        env->DeleteGlobalRef(info->javaClass);
    return it->second;
}

std::shared_ptr<JniRuntime::ClassInfo> JniRuntime::ClassOf(JNIEnv* env, jobject object,
                                                           const std::string& name) {
    std::lock_guard lock(m_mutex);
    auto it = m_classes.find(name);
    if (it != m_classes.end())
        return it->second;
    auto info = std::make_shared<ClassInfo>();
    info->name = name;
    jclass local = env->GetObjectClass(object);
    info->javaClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    m_classes.emplace(name, info);
    return info;
}

JniRuntime::Member JniRuntime::Lookup(JNIEnv* env, ClassInfo& owner, const std::string& method,
                                      bool isStatic, const Args& args, const std::string& key) {
    return Cached(owner, key, [&] {
        JniLocalFrame frame(env, kFrameCapacity + static_cast<jint>(args.size()));
        jobjectArray types = env->NewObjectArray(static_cast<jsize>(args.size()), m_class, nullptr);
        ThrowIfPending(env);
        for (size_t i = 0; i < args.size(); ++i) {
            jclass type = nullptr;
            switch (KindOf(args[i])) {
                case 'Z':
                    type = m_primitiveBoolean;
                    break;
                case 'I':
                    type = m_primitiveInt;
                    break;
                case 'J':
                    type = m_primitiveLong;
                    break;
                case 'F':
                    type = m_primitiveFloat;
                    break;
                case 'D':
                    type = m_primitiveDouble;
                    break;
                case 's':
                    type = m_string;
                    break;
                case 'R':
                    type = m_runnable;
                    break;
                case 'O':
                    type = env->GetObjectClass(
                        OwnHandle<JniObject>(*std::get<ObjectRef>(args[i])).Ref());
                    break;
                default:
                    break;
            }
            env->SetObjectArrayElement(types, static_cast<jsize>(i), type);
            ThrowIfPending(env);
        }
        jstring name = NewString(env, method);
        jobject reflected = env->CallStaticObjectMethod(
            m_reflect, m_findMethod, owner.javaClass, name, static_cast<jboolean>(isStatic), types);
        ThrowIfPending(env);
        Member member;
        member.method = env->FromReflectedMethod(reflected);
        auto kinds =
            static_cast<jstring>(env->CallStaticObjectMethod(m_reflect, m_methodKinds, reflected));
        ThrowIfPending(env);
        member.kinds = ReadString(env, kinds);
        return member;
    });
}

jobject JniRuntime::NewRunnable(JNIEnv* env, const Runnable& runnable) {
    int64_t id = JniNatives::Instance().AddRunnable(runnable);
    jobject made = env->NewObject(m_nativeRunnable, m_nativeRunnableInit, static_cast<jlong>(id));
    if (env->ExceptionCheck()) {
        JniNatives::Instance().ReleaseRunnable(id);
        ThrowIfPending(env);
    }
    return made;
}

jvalue JniRuntime::Argument(JNIEnv* env, char kind, const Value& value) {
    jvalue out{};
    switch (kind) {
        case 'Z':
            out.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE;
            break;
        case 'I':
            out.i = std::get<int32_t>(value);
            break;
        case 'J':
            out.j = std::get<int64_t>(value);
            break;
        case 'F':
            out.f = std::get<float>(value);
            break;
        case 'D':
            out.d = std::get<double>(value);
            break;
        default:
            if (const auto* text = std::get_if<std::string>(&value))
                out.l = NewString(env, *text);
            else if (const auto* object = std::get_if<ObjectRef>(&value))
                out.l = OwnHandle<JniObject>(**object).Ref();
            else if (const auto* runnable = std::get_if<Runnable>(&value))
                out.l = NewRunnable(env, *runnable);
            break;
    }
    return out;
}

Value JniRuntime::Result(JNIEnv* env, char kind, jvalue value) {
    switch (kind) {
        case 'V':
            return {};
        case 'Z':
            return value.z == JNI_TRUE;
        case 'B':
            return int32_t{value.b};
        case 'C':
            return int32_t{value.c};
        case 'S':
            return int32_t{value.s};
        case 'I':
            return int32_t{value.i};
        case 'J':
            return int64_t{value.j};
        case 'F':
            return value.f;
        case 'D':
            return value.d;
        default:
            return FromJava(env, value.l);
    }
}

Value JniRuntime::Invoke(JNIEnv* env, ClassInfo& owner, jobject target, const std::string& method,
                         const Args& args) {
    std::string key = (target ? "." : ":") + method + "(";
    for (const Value& arg : args) {
        key += KindOf(arg);
        if (const auto* object = std::get_if<ObjectRef>(&arg))
            key += (*object)->ClassName() + ";";
    }
    Member member = Lookup(env, owner, method, target == nullptr, args, key);
    JniLocalFrame frame(env, kFrameCapacity + static_cast<jint>(args.size()));
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i)
        values[i] = Argument(env, member.kinds[i + 1], args[i]);
    const jvalue* argv = values.data();
    jvalue result{};
    // On target, or on owner's static method when there is no target.
    auto call = [&](auto onObject, auto onClass) {
        return target ? (env->*onObject)(target, member.method, argv)
                      : (env->*onClass)(owner.javaClass, member.method, argv);
    };
    switch (member.kinds[0]) {
        case 'V':
            call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
            break;
        case 'Z':
            result.z = call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
            break;
        case 'B':
            result.b = call(&JNIEnv::CallByteMethodA, &JNIEnv::CallStaticByteMethodA);
            break;
        case 'C':
            result.c = call(&JNIEnv::CallCharMethodA, &JNIEnv::CallStaticCharMethodA);
            break;
        case 'S':
            result.s = call(&JNIEnv::CallShortMethodA, &JNIEnv::CallStaticShortMethodA);
            break;
        case 'I':
            result.i = call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
            break;
        case 'J':
            result.j = call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA);
            break;
        case 'F':
            result.f = call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
            break;
        case 'D':
            result.d = call(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA);
            break;
        default:
            result.l = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
            break;
    }
    ThrowIfPending(env);
    return Result(env, member.kinds[0], result);
}

Value JniRuntime::ReadStatic(JNIEnv* env, ClassInfo& owner, const std::string& field) {
    JniLocalFrame frame(env, kFrameCapacity);
    Member member = Cached(owner, "#" + field, [&] {
        Member resolved;
        jstring name = NewString(env, field);
        jobject reflected =
            env->CallStaticObjectMethod(m_reflect, m_findStaticField, owner.javaClass, name);
        ThrowIfPending(env);
        resolved.field = env->FromReflectedField(reflected);
        jchar kind = env->CallStaticCharMethod(m_reflect, m_fieldKind, reflected);
        ThrowIfPending(env);
        resolved.kinds = std::string(1, static_cast<char>(kind));
        return resolved;
    });
    jclass c = owner.javaClass;
    jfieldID id = member.field;
    jvalue value{};
    switch (member.kinds[0]) {
        case 'Z':
            value.z = env->GetStaticBooleanField(c, id);
            break;
        case 'B':
            value.b = env->GetStaticByteField(c, id);
            break;
        case 'C':
            value.c = env->GetStaticCharField(c, id);
            break;
        case 'S':
            value.s = env->GetStaticShortField(c, id);
            break;
        case 'I':
            value.i = env->GetStaticIntField(c, id);
            break;
        case 'J':
            value.j = env->GetStaticLongField(c, id);
            break;
        case 'F':
            value.f = env->GetStaticFloatField(c, id);
            break;
        case 'D':
            value.d = env->GetStaticDoubleField(c, id);
            break;
        default:
            value.l = env->GetStaticObjectField(c, id);
            break;
    }
    ThrowIfPending(env);
    return Result(env, member.kinds[0], value);
}

jstring JniRuntime::NewString(JNIEnv* env, const std::string& utf8) {
    jstring made = env->NewStringUTF(ModifiedUtf8::FromUtf8(utf8).c_str());
    ThrowIfPending(env);
    return made;
}

std::string JniRuntime::ReadString(JNIEnv* env, jstring text) {
    jsize length = env->GetStringLength(text);
    jsize bytes = env->GetStringUTFLength(text);
    // The VM writes a terminating NUL after the text.
    std::string modified(static_cast<size_t>(bytes) + 1, '\0');
    env->GetStringUTFRegion(text, 0, length, modified.data());
    ThrowIfPending(env);
    modified.resize(static_cast<size_t>(bytes));
    return ModifiedUtf8::ToUtf8(modified);
}

Value JniRuntime::FromJava(JNIEnv* env, jobject object) {
    if (!object)
        return {};
    if (env->IsInstanceOf(object, m_string))
        return ReadString(env, static_cast<jstring>(object));
    auto checked = [&](auto value) {
        ThrowIfPending(env);
        return Value(value);
    };
    if (env->IsInstanceOf(object, m_boolean))
        return checked(env->CallBooleanMethod(object, m_booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(object, m_integer))
        return checked(int32_t{env->CallIntMethod(object, m_intValue)});
    if (env->IsInstanceOf(object, m_long))
        return checked(int64_t{env->CallLongMethod(object, m_longValue)});
    if (env->IsInstanceOf(object, m_float))
        return checked(env->CallFloatMethod(object, m_floatValue));
    if (env->IsInstanceOf(object, m_double))
        return checked(env->CallDoubleMethod(object, m_doubleValue));
    auto name = static_cast<jstring>(env->CallStaticObjectMethod(m_reflect, m_className, object));
    ThrowIfPending(env);
    std::string className = ReadString(env, name);
    env->DeleteLocalRef(name);
    auto info = ClassOf(env, object, className);
    return ObjectRef(std::make_shared<JniObject>(env->NewGlobalRef(object), std::move(info)));
}

jobject JniRuntime::ToJava(JNIEnv* env, const Value& value) {
    jobject made = nullptr;
    switch (KindOf(value)) {
        case 'Z':
            made = env->CallStaticObjectMethod(m_boolean, m_booleanOf,
                                               std::get<bool>(value) ? JNI_TRUE : JNI_FALSE);
            break;
        case 'I':
            made = env->CallStaticObjectMethod(m_integer, m_integerOf, std::get<int32_t>(value));
            break;
        case 'J':
            made = env->CallStaticObjectMethod(m_long, m_longOf,
                                               static_cast<jlong>(std::get<int64_t>(value)));
            break;
        case 'F':
            made = env->CallStaticObjectMethod(m_float, m_floatOf,
                                               static_cast<jdouble>(std::get<float>(value)));
            break;
        case 'D':
            made = env->CallStaticObjectMethod(m_double, m_doubleOf, std::get<double>(value));
            break;
        case 's':
            return NewString(env, std::get<std::string>(value));
        case 'O':
            return env->NewLocalRef(OwnHandle<JniObject>(*std::get<ObjectRef>(value)).Ref());
        case 'R':
            return NewRunnable(env, std::get<Runnable>(value));
        default:
            return nullptr;
    }
    ThrowIfPending(env);
    return made;
}

void JniRuntime::ThrowIfPending(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string javaClass = "java.lang.Throwable";
    std::string message;
    // While Initialise runs, the runtime's own classes may be what is
    // missing: plain JNI then names the exception.
    jstring name = nullptr;
    if (m_reflect && m_className) {
        name = static_cast<jstring>(env->CallStaticObjectMethod(m_reflect, m_className, thrown));
    } else {
        jclass thrownClass = env->GetObjectClass(thrown);
        jclass classClass = env->FindClass("java/lang/Class");
        jmethodID getName =
            classClass ? env->GetMethodID(classClass, "getName", "()Ljava/lang/String;") : nullptr;
        if (getName)
            name = static_cast<jstring>(env->CallObjectMethod(thrownClass, getName));
        env->DeleteLocalRef(classClass);
        env->DeleteLocalRef(thrownClass);
    }
    if (!env->ExceptionCheck() && name)
        javaClass = ReadString(env, name);
    env->ExceptionClear();
    jmethodID getMessage = m_getMessage;
    if (!getMessage) {
        jclass throwable = env->FindClass("java/lang/Throwable");
        if (throwable)
            getMessage = env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
        env->ExceptionClear();
        env->DeleteLocalRef(throwable);
    }
    jstring text = nullptr;
    if (getMessage)
        text = static_cast<jstring>(env->CallObjectMethod(thrown, getMessage));
    if (!env->ExceptionCheck() && text)
        message = ReadString(env, text);
    env->ExceptionClear();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(thrown);
    throw JavaException(javaClass, message);
}

void JniRuntime::ThrowToJava(JNIEnv* env) {
    std::string javaClass = "com.velmora.rt.NativeException";
    std::string message = "unknown C++ exception";
    try {
        throw;
    } catch (const JavaException& e) {
        javaClass = e.JavaClass();
        message = e.Message();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    env->ExceptionClear();
    jclass thrownClass = env->FindClass(Slashed(javaClass).c_str());
    if (!thrownClass) {
        env->ExceptionClear();
        thrownClass = static_cast<jclass>(env->NewLocalRef(m_runtimeError));
    }
    env->ThrowNew(thrownClass, ModifiedUtf8::FromUtf8(message).c_str());
    env->DeleteLocalRef(thrownClass);
}

}  // namespace rt::java

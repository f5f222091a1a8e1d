#include "runtime/platform/java/JniThread.h"

#include "runtime/core/Errors.h"

namespace rt::java {

namespace {

// JNI 1.6 is the newest version both HotSpot and Android's runtime accept.
constexpr jint kJniVersion = JNI_VERSION_1_6;

// The attach calls take void** in HotSpot's header and JNIEnv** in
// Android's: this converts to whichever the header asks for.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(EnvOut{&env}, kJniVersion);
    if (status == JNI_OK)
        return env;
    if (status != JNI_EDETACHED)
        throw rt::InvalidOperationError("the Java VM does not support JNI 1.6");
    JavaVMAttachArgs args{kJniVersion, const_cast<char*>("velmora-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(EnvOut{&env}, &args) != JNI_OK)
        throw rt::InvalidOperationError("this thread could not be attached to the Java VM");
    thread_local Detacher detacher;
    detacher.vm = vm;
    return env;
}

JniLocalFrame::JniLocalFrame(JNIEnv* env, jint capacity) : m_env(env) {
    if (m_env->PushLocalFrame(capacity) != 0) {
        m_env->ExceptionClear();
        throw rt::InvalidOperationError("the Java VM is out of memory for local references");
    }
}

JniLocalFrame::~JniLocalFrame() {
    m_env->PopLocalFrame(nullptr);
}

}  // namespace rt::java

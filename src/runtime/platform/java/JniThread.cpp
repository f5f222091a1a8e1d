#include "runtime/platform/java/JniThread.h"

#include "runtime/core/Errors.h"

namespace rt::java {

namespace {

struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
        if (vm)
            vm->DetachCurrentThread();
    }
};

}  // namespace

JNIEnv* JniThread::Env(JavaVM* vm) {
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_8);
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED)
        throw rt::InvalidOperationError("the Java VM does not support JNI 1.8");
    JavaVMAttachArgs args{JNI_VERSION_1_8, const_cast<char*>("velmora-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK)
        throw rt::InvalidOperationError("this thread could not be attached to the Java VM");
    thread_local Detacher detacher;
    detacher.vm = vm;
    return static_cast<JNIEnv*>(env);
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

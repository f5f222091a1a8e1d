#pragma once

#include <jni.h>

namespace rt::java {

// The JNI environment of the calling thread. A thread the VM does not know
// is attached (as a daemon, so that it never holds the VM up) on its first
// call and detached when it ends.
class JniThread {
public:
    static JNIEnv* Env(JavaVM* vm);
};

// Every local reference made while it lives is released when it goes.
class JniLocalFrame {
public:
    JniLocalFrame(JNIEnv* env, jint capacity);
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;
    ~JniLocalFrame();

private:
    JNIEnv* m_env;
};

}  // namespace rt::java

#pragma once

#include <jni.h>

namespace velmora {

// The app started the way a phone starts it: Java loads the native library,
// whose JNI_OnLoad hands the VM over here, and the activity calls
// com.velmora.rt.NativeApp.run with the command line and the folders its
// Context gives. The app's Java classes are the activity's, on its VM.
class JavaFirstEntry {
public:
    // Adopts the VM and binds NativeApp's natives; the JNI version the
    // library needs, or JNI_ERR (with a Java exception pending) when it
    // cannot be used.
    static jint OnLoad(JavaVM* vm);

private:
    static jint JNICALL Run(JNIEnv* env, jclass, jobjectArray args, jstring dataFolder,
                            jstring assetFolder);
};

}  // namespace velmora

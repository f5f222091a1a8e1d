#include <jni.h>

#include "app/JavaFirstEntry.h"

// The native library's entry when Java loads it (libvelmora.so).
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return velmora::JavaFirstEntry::OnLoad(vm);
}

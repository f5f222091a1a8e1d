#include "runtime/platform/java/JniObject.h"

namespace rt::java {

JniObject::~JniObject() {
    try {
        JniRuntime::Instance().Env()->DeleteGlobalRef(m_global);
    } catch (...) {
        // A thread that cannot attach any more (the process is ending) leaves
        // the reference to the VM, which goes with the process.
    }
}

}  // namespace rt::java

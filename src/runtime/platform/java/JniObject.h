#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "runtime/platform/java/ClassHandle.h"
#include "runtime/platform/java/JniRuntime.h"
#include "runtime/platform/java/ObjectHandle.h"

namespace rt::java {

// A Java object held by a JNI global reference, deleted with the handle
// from whichever thread lets it go.
class JniObject : public ObjectHandle {
public:
    JniObject(jobject global, std::shared_ptr<JniRuntime::ClassInfo> info)
        : m_global(global), m_info(std::move(info)) {}
    ~JniObject() override;

    const std::string& ClassName() const override { return m_info->name; }
    jobject Ref() const { return m_global; }
    JniRuntime::ClassInfo& Info() const { return *m_info; }

private:
    jobject m_global;
    std::shared_ptr<JniRuntime::ClassInfo> m_info;
};

// A class found through the JNI machine, with its method cache.
class JniClass : public ClassHandle {
public:
    explicit JniClass(std::shared_ptr<JniRuntime::ClassInfo> info) : m_info(std::move(info)) {}
    const std::string& Name() const override { return m_info->name; }
    JniRuntime::ClassInfo& Info() const { return *m_info; }

private:
    std::shared_ptr<JniRuntime::ClassInfo> m_info;
};

}  // namespace rt::java

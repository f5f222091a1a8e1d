#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/platform/java/JavaType.h"
#include "runtime/platform/java/Value.h"

namespace rt::java {

// A method of the in-process machine: its parameter types and its code. The
// arguments are checked against the parameters before the code runs, so the
// code may read them with std::get.
struct JavaMethod {
    std::vector<JavaType> parameters;
    std::function<Value(const Args&)> code;

    // Runs the code; arguments that the parameters do not take raise
    // JavaException (java.lang.NoSuchMethodError), naming owner.name.
    Value Invoke(const std::string& owner, const std::string& name, const Args& args) const;
};

}  // namespace rt::java

#pragma once

#include <string>

#include "runtime/platform/java/Object.h"
#include "runtime/platform/java/Value.h"

namespace sim {

// Reads the arguments of a simulated Java method, whose types the machine
// has checked already; a null String reads as empty, a null object as null.
class JavaArgs {
public:
    static rt::java::Object ObjectAt(const rt::java::Args& args, size_t index);
    static std::string StringAt(const rt::java::Args& args, size_t index);
    // The argument as the call log keeps it: text as is, numbers in decimal,
    // objects by class name.
    static std::string Describe(const rt::java::Value& value);
};

}  // namespace sim

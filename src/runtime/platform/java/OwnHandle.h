#pragma once

#include <type_traits>

#include "runtime/platform/java/ClassHandle.h"
#include "runtime/platform/java/JavaException.h"

namespace rt::java {

// The handle as the machine's own kind; a handle another machine made cannot
// be used here.
template <typename Own, typename Handle>
const Own& OwnHandle(const Handle& handle) {
    const auto* own = dynamic_cast<const Own*>(&handle);
    if (!own)
        throw JavaException("java.lang.IllegalArgumentException",
                            std::is_base_of_v<ClassHandle, Handle>
                                ? "class handle of another machine"
                                : "object of another machine");
    return *own;
}

}  // namespace rt::java

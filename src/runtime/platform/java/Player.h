#pragma once

#include "runtime/platform/java/Object.h"

namespace rt::java {

// The runtime player's Java class. Its static field holds the activity the
// app runs in, which the host SDK supplies.
class Player {
public:
    static constexpr const char* ClassName = "com.velmora.rt.RuntimePlayer";
    static constexpr const char* CurrentActivityField = "currentActivity";

    // A fresh reference to the current activity read from the static field;
    // raises JavaException when the machine has no player class.
    static Object CurrentActivity();
};

}  // namespace rt::java

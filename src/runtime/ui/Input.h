#pragma once

#include "runtime/core/Delegate.h"

namespace rt {

// App-level input that is not a widget press.
class Input {
public:
    // Raised by the Escape key (the phone's back button), on the main
    // thread, between frames.
    static Delegate<>& Back();
};

}  // namespace rt

#pragma once

#include <functional>

namespace rt {

// Ends the main loop's idle sleep early: work that another thread hands to
// the main thread (a host message, a toast) calls Now, and the loop runs its
// next frame at once instead of at the end of its sleep. Safe from any
// thread. The front end sets the hook while its loop runs; without one, Now
// does nothing (virtual time never sleeps).
class LoopWake {
public:
    using Hook = std::function<void()>;

    static void SetHook(Hook hook);
    static void Now();
};

}  // namespace rt

#include "runtime/core/LoopWake.h"

#include <mutex>
#include <utility>

namespace rt {

namespace {

std::mutex g_mutex;
LoopWake::Hook g_hook;

}  // namespace

void LoopWake::SetHook(Hook hook) {
    std::lock_guard lock(g_mutex);
    g_hook = std::move(hook);
}

void LoopWake::Now() {
    // Called under the lock, so that a hook being replaced is never called
    // after SetHook has returned.
    std::lock_guard lock(g_mutex);
    if (g_hook)
        g_hook();
}

}  // namespace rt

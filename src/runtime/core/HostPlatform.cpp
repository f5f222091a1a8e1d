#include "runtime/core/HostPlatform.h"

#include <mutex>

#include "runtime/core/DesktopPlatform.h"

namespace rt {

namespace {
std::mutex g_mutex;
std::shared_ptr<const HostPlatform>& Installed() {
    static std::shared_ptr<const HostPlatform> platform = std::make_shared<DesktopPlatform>();
    return platform;
}
}  // namespace

const HostPlatform& HostPlatform::Current() {
    std::lock_guard lock(g_mutex);
    // The installed platform lives until the process ends or the next Install.
    return *Installed();
}

void HostPlatform::Install(std::shared_ptr<const HostPlatform> platform) {
    std::lock_guard lock(g_mutex);
    Installed() = platform ? std::move(platform) : std::make_shared<DesktopPlatform>();
}

}  // namespace rt

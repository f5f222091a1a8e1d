#pragma once

#include "runtime/platform/ConsoleFeed.h"

namespace rt {
class GameObject;
}

namespace velmora {

// The app's on-screen log (Logw) as the device panel's console reads it.
class LogwFeed : public rt::ConsoleFeed {
public:
    // Makes Logw collect from now on for the rest of the process and gives
    // the panel its console: a kept object with a Logw component that was
    // enabled (which starts the collecting) and then disabled, so that its
    // own overlay stays off the phone screen. Needs a world.
    static rt::GameObject& Install();

    size_t LineCount() const override;
    std::string_view Line(size_t index) const override;
    void Clear() override;
};

}  // namespace velmora

#pragma once

#include <functional>
#include <memory>

namespace rt {

// The Facebook SDK the bridge drives. Init starts the initialisation and
// calls onInitComplete once it has ended, succeeded or not (IsInitialized
// tells which), on the main thread, possibly before Init returns. onHide is
// called with false when the SDK covers the app with its own screen and with
// true when the app shows again.
class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isAppShown)> onHide) = 0;
    // Tells the SDK that the app was activated (for its app events).
    virtual void ActivateApp() = 0;

    // The installed SDK, or a NullFacebookSdk until one is installed.
    static void Install(std::shared_ptr<FacebookSdk> sdk);
    static FacebookSdk& Current();
};

}  // namespace rt

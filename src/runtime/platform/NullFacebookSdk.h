#pragma once

#include "runtime/platform/FacebookSdk.h"

namespace rt {

// No Facebook SDK (desktop mode): never initialised; Init never completes.
class NullFacebookSdk : public FacebookSdk {
public:
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
};

}  // namespace rt

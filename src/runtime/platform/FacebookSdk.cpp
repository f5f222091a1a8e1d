/*
 * Keeps the one FacebookSdk that Current hands out, starting with a NullFacebookSdk.
 */
#include "runtime/platform/FacebookSdk.h"

#include "runtime/platform/NullFacebookSdk.h"

namespace rt {

namespace {
std::shared_ptr<FacebookSdk>& Installed() {
    static std::shared_ptr<FacebookSdk> sdk = std::make_shared<NullFacebookSdk>();
    return sdk;
}
}  // namespace

void FacebookSdk::Install(std::shared_ptr<FacebookSdk> sdk) {
    // Null puts a NullFacebookSdk back, so the holder stays filled and Current needs no check.
    Installed() = sdk ? std::move(sdk) : std::make_shared<NullFacebookSdk>();
}

FacebookSdk& FacebookSdk::Current() {
    return *Installed();
}

}  // namespace rt

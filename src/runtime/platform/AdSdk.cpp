/*
 * Keeps the one AdSdk that Current hands out, starting with a NullAdSdk.
 */
#include "runtime/platform/AdSdk.h"

#include "runtime/platform/NullAdSdk.h"

namespace rt {

namespace {
std::shared_ptr<AdSdk>& Installed() {
    static std::shared_ptr<AdSdk> sdk = std::make_shared<NullAdSdk>();
    return sdk;
}
}  // namespace

void AdSdk::Install(std::shared_ptr<AdSdk> sdk) {
    // Null puts a NullAdSdk back, so Current can dereference without a check.
    Installed() = sdk ? std::move(sdk) : std::make_shared<NullAdSdk>();
}

AdSdk& AdSdk::Current() {
    return *Installed();
}

}  // namespace rt

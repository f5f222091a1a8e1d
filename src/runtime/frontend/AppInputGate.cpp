/*
 * Input is let through exactly while PauseSwitch reports no pause.
 */
#include "runtime/frontend/AppInputGate.h"

#include "runtime/platform/PauseSwitch.h"

namespace rt {

bool AppInputGate::Open() {
    return !PauseSwitch::Paused();
}

}  // namespace rt

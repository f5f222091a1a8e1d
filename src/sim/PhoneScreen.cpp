/*
 * Passes the frame's callbacks on to the phone through a weak reference, so each of them does
 * nothing once the phone is gone.
 */
#include "sim/PhoneScreen.h"

#include <limits>

#include "runtime/core/World.h"

#include "runtime/core/Time.h"
#include "sim/HomeScreen.h"
#include "sim/Phone.h"

namespace sim {

void PhoneScreen::Update() {
    if (auto phone = m_phone.lock()) {
        double now = rt::Time::RunningTimeExact();
        phone->Tick(now);
        double due = phone->NextDue(now);
        // Infinity means the phone has nothing pending, so no wake-up is asked for.
        if (due < std::numeric_limits<double>::infinity())
            rt::World::WakeBy(due);
    }
}

void PhoneScreen::OnApplicationPause(bool paused) {
    if (auto phone = m_phone.lock())
        phone->HomeScreen().SetShown(paused);
}

void PhoneScreen::OnGUI() {
    if (auto phone = m_phone.lock())
        phone->OnGUI();
}

}  // namespace sim

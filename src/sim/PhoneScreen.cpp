#include "sim/PhoneScreen.h"

#include "runtime/core/Time.h"
#include "sim/HomeScreen.h"
#include "sim/Phone.h"

namespace sim {

void PhoneScreen::Update() {
    if (auto phone = m_phone.lock())
        phone->Tick(rt::Time::RunningTimeExact());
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

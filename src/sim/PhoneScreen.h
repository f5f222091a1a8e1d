#pragma once

#include <memory>

#include "runtime/core/Component.h"

namespace sim {

class Phone;

// Drives the simulated phone from the frame: ticks it in Update and draws
// its screens (banner, full-screen ads, sign-in sheet, browser, toast, the
// home screen while the app is paused) in OnGUI.
class PhoneScreen : public rt::Component {
public:
    explicit PhoneScreen(std::weak_ptr<Phone> phone) : m_phone(std::move(phone)) {}

    void Update() override;
    void OnGUI() override;
    // Paused, the phone shows its home screen over the app.
    void OnApplicationPause(bool paused) override;

private:
    std::weak_ptr<Phone> m_phone;
};

}  // namespace sim

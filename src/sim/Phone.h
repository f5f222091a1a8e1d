#pragma once

#include <memory>

#include "runtime/platform/java/InProcessVirtualMachine.h"

namespace rt {
class GameObject;
}

namespace sim {

class AdNetwork;
class Facebook;
class HostActivity;
class HostSdk;
class Toast;
class UiThread;

// The simulated phone: the host SDK's Java classes, the activity and the
// runtime player's class in an in-process Java machine, the Android toast on
// a UI thread of its own, the ad SDK and the Facebook SDK. Install puts them
// all in place (the machine and both SDKs become the current ones) and
// registers the phone's switches on the device panel; destroying the phone
// puts empty ones back.
class Phone : public std::enable_shared_from_this<Phone> {
public:
    static std::shared_ptr<Phone> Install();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;
    ~Phone();

    // Adds the object that drives the phone's timers and draws its screens
    // over the app ("SimulatedPhone", kept across scene loads). Needs a world.
    rt::GameObject& AttachScreen();

    HostSdk& Host() const { return *m_host; }
    HostActivity& Activity() const { return *m_activity; }
    Toast& Toasts() const { return *m_toast; }
    AdNetwork& Ads() const { return *m_ads; }
    sim::Facebook& Facebook() const { return *m_facebook; }
    UiThread& Ui() const { return *m_ui; }

    // One step of the phone, once a frame on the main thread: the trace of
    // calls made on the UI thread, toasts, ad loads and shows, SDK answers.
    void Tick(double now);
    // The running time at which Tick next has work (now when it has work
    // already), or infinity.
    double NextDue(double now) const;
    void OnGUI();

private:
    Phone() = default;
    void RegisterClasses();
    void RegisterSwitches();

    std::shared_ptr<UiThread> m_ui;
    std::shared_ptr<rt::java::InProcessVirtualMachine> m_machine;
    std::shared_ptr<HostSdk> m_host;
    std::shared_ptr<HostActivity> m_activity;
    std::shared_ptr<Toast> m_toast;
    std::shared_ptr<AdNetwork> m_ads;
    std::shared_ptr<sim::Facebook> m_facebook;
};

}  // namespace sim

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/platform/java/JniVirtualMachine.h"

namespace rt {
class GameObject;
}

namespace sim {

class AdNetwork;
class BrowserSheet;
class Facebook;
class HomeScreen;
class ShareSheet;
class HostActivity;
class HostSdk;
class Toast;
class UiThread;
class Vibrator;

// Where the phone's Java classes run.
struct PhoneJava {
    enum class Kind { InProcess, Jvm };
    Kind kind = Kind::InProcess;
    std::string classPath;  // for Jvm: where the host's classes are
};

// The simulated phone: the host SDK's Java classes, the activity and the
// runtime player's class in an in-process Java machine, the Android toast on
// a UI thread of its own, the ad SDK and the Facebook SDK. Install puts them
// all in place (the machine and both SDKs become the current ones) and
// registers the phone's switches on the device panel; destroying the phone
// puts empty ones back. The host's Java classes run in the in-process
// machine (C++ stand-ins), or as Java on a real VM from the class path.
class Phone : public std::enable_shared_from_this<Phone> {
public:
    // Raises rt::Error when the Java VM cannot start.
    static std::shared_ptr<Phone> Install(const PhoneJava& java = {});
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;
    ~Phone();

    // Adds the object that drives the phone's timers and draws its screens
    // over the app ("SimulatedPhone", kept across scene loads). Needs a world.
    // On a virtual clock it also makes every frame wait for the UI thread
    // (FinishFrame), so that a run's trace is the same on every run.
    rt::GameObject& AttachScreen();

    HostSdk& Host() const { return *m_host; }
    HostActivity& Activity() const { return *m_activity; }
    Toast& Toasts() const { return *m_toast; }
    AdNetwork& Ads() const { return *m_ads; }
    sim::Facebook& Facebook() const { return *m_facebook; }
    UiThread& Ui() const { return *m_ui; }
    BrowserSheet& Browser() const { return *m_browser; }
    sim::Vibrator& Vibrator() const { return *m_vibrator; }
    sim::HomeScreen& HomeScreen() const { return *m_home; }
    ShareSheet& Share() const { return *m_share; }

    // Blocks until the UI thread has run everything posted so far.
    void WaitUiIdle();
    // WaitUiIdle, then the trace of what the UI thread did, at this frame's time.
    void FinishFrame();

    // One step of the phone, once a frame on the main thread: the trace of
    // calls made on the UI thread, toasts, ad loads and shows, SDK answers,
    // the vibration.
    void Tick(double now);
    // The running time at which Tick next has work (now when it has work
    // already), or infinity.
    double NextDue(double now) const;
    // Draws the phone's screens over the app; while the home screen shows
    // (the app paused), only it.
    void OnGUI();

    // The phone's device-panel switches and actions; they act on `phone`
    // while it lives. Without one, they are there to check names and
    // choices before anything starts.
    static void RegisterSwitches(std::weak_ptr<Phone> phone);

private:
    Phone() = default;
    void RegisterClasses();
    // Runs the action on the phone while it lives (panel actions, controls).
    static std::function<void()> Act(std::weak_ptr<Phone> weak, void (*action)(Phone&));

    std::shared_ptr<UiThread> m_ui;
    std::shared_ptr<rt::java::InProcessVirtualMachine> m_machine;
    std::shared_ptr<rt::java::JniVirtualMachine> m_jvm;
    std::shared_ptr<HostSdk> m_host;
    std::shared_ptr<HostActivity> m_activity;
    std::shared_ptr<Toast> m_toast;
    std::shared_ptr<AdNetwork> m_ads;
    std::shared_ptr<sim::Facebook> m_facebook;
    std::shared_ptr<BrowserSheet> m_browser;
    std::shared_ptr<sim::Vibrator> m_vibrator;
    std::shared_ptr<sim::HomeScreen> m_home;
    std::shared_ptr<ShareSheet> m_share;
};

}  // namespace sim

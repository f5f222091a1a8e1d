/*
 * Assembles the simulated phone from its parts and connects them to the app's Java machine, ad and
 * Facebook interfaces, device panel and screen. Install creates the parts and picks a real Java VM
 * or the in-process machine; AttachScreen later adds the scene object and the dialogs. Each frame,
 * Tick advances the parts, OnGUI draws them and FinishFrame waits for the UI thread and writes the
 * trace. Callbacks given to longer-lived objects hold the phone weakly, so they do nothing once it
 * is gone. The destructor takes the installed interfaces away again.
 */
#include "sim/Phone.h"

#include <thread>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/platform/AdSdk.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/FacebookSdk.h"
#include "runtime/platform/java/Player.h"
#include "sim/AdNetwork.h"
#include "sim/BrowserSheet.h"
#include "sim/CallLog.h"
#include "sim/Facebook.h"
#include "sim/HomeScreen.h"
#include "sim/HostActivity.h"
#include "sim/HostSdk.h"
#include "sim/JvmHost.h"
#include "sim/PhoneScreen.h"
#include "sim/ShareSheet.h"
#include "sim/Toast.h"
#include "sim/UiThread.h"
#include "sim/Vibrator.h"

namespace sim {

std::shared_ptr<Phone> Phone::Install(const PhoneJava& java) {
    std::shared_ptr<Phone> phone(new Phone());
    // Made first because the activity and the toast are both built with it.
    phone->m_ui = std::make_shared<UiThread>();
    phone->m_host = std::make_shared<HostSdk>();
    phone->m_activity = std::make_shared<HostActivity>(phone->m_ui);
    phone->m_toast = std::make_shared<Toast>(phone->m_ui);
    phone->m_ads = std::make_shared<AdNetwork>();
    phone->m_facebook = std::make_shared<sim::Facebook>();
    phone->m_browser = std::make_shared<BrowserSheet>();
    phone->m_vibrator = std::make_shared<sim::Vibrator>();
    phone->m_home = std::make_shared<sim::HomeScreen>();
    phone->m_share = std::make_shared<ShareSheet>();
    // Held weakly, so the share sheet's callback does not keep the toast alive after the phone has
    // let go of it.
    std::weak_ptr<Toast> toast = phone->m_toast;
    phone->m_share->onSent = [toast](const std::string& said) {
        if (auto shown = toast.lock())
            shown->Arrive(said, Toast::LENGTH_SHORT);
    };
    // Install must therefore be called on the main thread. The id is set before either machine is
    // built, so calls recorded while the Java host boots are already covered.
    CallLog::Instance().SetMainThread(std::this_thread::get_id());
    // Just one of m_jvm and m_machine is set, and the rest of the class tells the two cases apart
    // by testing m_jvm. The machine is installed for the app after its classes or natives are
    // ready.
    if (java.kind == PhoneJava::Kind::Jvm) {
        phone->m_jvm =
            JvmHost::Boot(java.classPath, {phone->m_host, phone->m_activity, phone->m_toast});
        // From here on the sign-in settings and the sheet's answer are also passed to the Java
        // host.
        phone->m_host->UseJavaHost(phone->m_jvm);
        rt::java::VirtualMachine::Install(phone->m_jvm);
    } else {
        phone->m_machine = std::make_shared<rt::java::InProcessVirtualMachine>();
        phone->RegisterClasses();
        rt::java::VirtualMachine::Install(phone->m_machine);
    }
    // The panel is shared by the whole process, so it is given a weak pointer and does not prolong
    // the phone's life.
    RegisterSwitches(phone);
    rt::AdSdk::Install(phone->m_ads);
    rt::FacebookSdk::Install(phone->m_facebook);
    return phone;
}

Phone::~Phone() {
    // The Java host stops first, while the interfaces it may use are still installed and the parts
    // behind its natives still exist. An exception must not leave a destructor, as that would end
    // the program, so it is logged and the rest of the clean-up goes on.
    if (m_jvm) {
        try {
            JvmHost::Shutdown(*m_jvm);
        } catch (const std::exception& e) {
            rt::Debug::LogError(std::string("the Java host did not stop: ") + e.what());
        }
    }
    rt::java::VirtualMachine::Install(nullptr);
    rt::AdSdk::Install(nullptr);
    rt::FacebookSdk::Install(nullptr);
    // Work still queued may toast; it runs before the UI thread goes.
    m_ui.reset();
}

// Used for the in-process machine only; on a real VM the classes come from the class path.
void Phone::RegisterClasses() {
    m_machine->RegisterClass(m_host->Definition());
    m_machine->RegisterClass(m_toast->Definition());
    std::weak_ptr<HostActivity> activity = m_activity;
    // The current activity is a function and not a stored value, so it is looked up at each read
    // and gives null once the activity is gone.
    m_machine->RegisterClass({rt::java::Player::ClassName,
                              {},
                              {{rt::java::Player::CurrentActivityField, [activity] {
                                    return rt::java::Value(rt::java::ObjectRef(activity.lock()));
                                }}}});
}

// Adds the switches that set how the simulated services behave and the actions that stand in for a
// person's taps. Each switch lists its allowed values and then its starting value, which should
// agree with the default in the part it controls.
void Phone::RegisterSwitches(std::weak_ptr<Phone> weak) {
    rt::DevicePanel& panel = rt::DevicePanel::Instance();
    // Wraps a change so that it runs on the phone if there still is one; a switch moved after that
    // has no effect.
    auto onPhone = [weak](auto change) {
        return [weak, change](const std::string& value) {
            if (auto phone = weak.lock())
                change(*phone, value);
        };
    };
    // Any value other than "ready" means no ad, so a new value needs a case here or it will act
    // like "nofill".
    auto fill = [](const std::string& value) {
        return value == "ready" ? AdNetwork::Fill::Ready : AdNetwork::Fill::NoFill;
    };
    // These texts are read back with std::stod, so each must be a number: "0.5" becomes 0.5, while
    // a word would throw.
    const std::vector<std::string> latencies{"0", "0.5", "1", "2", "5"};

    panel.AddSwitch("interstitial", {"ready", "nofill"}, "ready",
                    onPhone([fill](Phone& p, const std::string& v) {
                        p.Ads().switches.interstitialFill = fill(v);
                    }));
    panel.AddSwitch("interstitial-latency", latencies, "0.5",
                    onPhone([](Phone& p, const std::string& v) {
                        p.Ads().switches.interstitialLatency = std::stod(v);
                    }));
    panel.AddSwitch("rewarded", {"ready", "nofill"}, "ready",
                    onPhone([fill](Phone& p, const std::string& v) {
                        p.Ads().switches.rewardedFill = fill(v);
                    }));
    panel.AddSwitch("rewarded-latency", latencies, "0.5",
                    onPhone([](Phone& p, const std::string& v) {
                        p.Ads().switches.rewardedLatency = std::stod(v);
                    }));
    panel.AddSwitch(
        "banner", {"ready", "nofill"}, "ready",
        onPhone([fill](Phone& p, const std::string& v) { p.Ads().switches.bannerFill = fill(v); }));
    panel.AddSwitch(
        "ad-autoclose", {"off", "on"}, "off",
        onPhone([](Phone& p, const std::string& v) { p.Ads().switches.autoClose = v == "on"; }));
    panel.AddSwitch("sign-in", {"ask", "continue", "cancel"}, "ask",
                    onPhone([](Phone& p, const std::string& v) {
                        // Whatever is neither "continue" nor "cancel" falls back to Ask, the
                        // choice that shows the sheet.
                        p.Host().SetSignInAnswer(v == "continue" ? HostSdk::SignInAnswer::Continue
                                                 : v == "cancel" ? HostSdk::SignInAnswer::Cancel
                                                                 : HostSdk::SignInAnswer::Ask);
                    }));
    panel.AddSwitch("signed-in", {"no", "yes"}, "no", onPhone([](Phone& p, const std::string& v) {
                        p.Host().SetAlreadySignedIn(v == "yes");
                    }));
    panel.AddSwitch("facebook", {"ok", "fail"}, "ok", onPhone([](Phone& p, const std::string& v) {
                        p.Facebook().SetFails(v == "fail");
                    }));
    // Takes a plain function pointer, so the actions below must be lambdas without captures; the
    // phone comes in as their argument.
    auto act = [weak](void (*action)(Phone&)) { return Act(weak, action); };
    panel.AddAction("close-ad", act([](Phone& p) { p.Ads().CloseFullScreen(); }));
    panel.AddAction("sign-in-continue", act([](Phone& p) { p.Host().AnswerSheet(true); }));
    panel.AddAction("sign-in-cancel", act([](Phone& p) { p.Host().AnswerSheet(false); }));
    panel.AddAction("close-browser", act([](Phone& p) { p.Browser().Close(); }));
}

// Shared by the panel's actions and the dialogs' controls, so both run the same code on the phone.
// The lock keeps the phone alive until the action has finished.
std::function<void()> Phone::Act(std::weak_ptr<Phone> weak, void (*action)(Phone&)) {
    return [weak = std::move(weak), action] {
        if (auto phone = weak.lock())
            action(*phone);
    };
}

// Creates the phone's object in the scene and describes each sheet as a dialog with controls. Call
// it after Install, since it needs the parts and a shared_ptr to the phone.
rt::GameObject& Phone::AttachScreen() {
    rt::GameObject& screen = rt::GameObject::Create("SimulatedPhone");
    screen.AddComponent<PhoneScreen>(weak_from_this());
    // Keeps the phone when the app loads another scene, which would otherwise destroy the object.
    rt::DontDestroyOnLoad(screen);
    rt::World::Current().SetFrameBarrier([weak = weak_from_this()] {
        if (auto phone = weak.lock())
            phone->FinishFrame();
    });

    // The phone's screens over the app, as dialogs whose controls run what
    // a click on them runs.
    std::weak_ptr<Phone> weak = weak_from_this();
    auto act = [weak](void (*action)(Phone&)) { return Act(weak, action); };
    PhoneDialog& sheet = m_host->Sheet();
    sheet.Attach(screen, "SignInSheet", "Sign in");
    sheet.AddControl("Continue", act([](Phone& p) { p.Host().AnswerSheet(true); }));
    sheet.AddControl("Cancel", act([](Phone& p) { p.Host().AnswerSheet(false); }), true);
    // A sheet may have been opened before the screen was attached, so each dialog is set to the
    // present state of its part here and below.
    sheet.SetShown(m_host->SheetShown());
    PhoneDialog& ad = m_ads->FullScreen();
    ad.Attach(screen, "FullScreenAd", "Advertisement");
    ad.AddControl("Close", act([](Phone& p) { p.Ads().CloseFullScreen(); }), true);
    ad.AddControl("LearnMore", act([](Phone& p) { p.Ads().ClickRewarded(); }), false, "Learn more");
    // An empty kind means that no ad is showing. "Learn more" is offered for a rewarded ad only,
    // so its control is hidden for the other kinds.
    ad.SetShown(!m_ads->ShowingKind().empty());
    ad.ShowControl("LearnMore", m_ads->ShowingKind() == "rewarded");
    PhoneDialog& browser = m_browser->Dialog();
    browser.Attach(screen, "BrowserSheet", "Privacy policy");
    browser.AddControl("Close", act([](Phone& p) { p.Browser().Close(); }), true);
    browser.SetShown(m_browser->Url().has_value());
    PhoneDialog& share = m_share->Dialog();
    share.Attach(screen, "ShareSheet", "Share");
    // These controls need to know which target was chosen, which Act's plain function pointer
    // cannot carry. Each gets its own lambda with its own copy of the name.
    for (const ShareSheet::Target& target : ShareSheet::kTargets)
        share.AddControl(target.name, [weak, name = std::string(target.name)] {
            if (auto phone = weak.lock())
                phone->Share().Send(name);
        });
    share.AddControl("Cancel", act([](Phone& p) { p.Share().Close(); }), true);
    share.SetShown(m_share->Shown().has_value());
    return screen;
}

// The thread to wait for depends on the machine: with a real VM, runnables are queued on the Java
// side and m_ui would not know of them.
void Phone::WaitUiIdle() {
    if (m_jvm)
        JvmHost::WaitUiIdle(*m_jvm);
    else
        m_ui->WaitIdle();
}

// Waits before it flushes, so the trace written for a frame includes what the UI thread did for
// it. The wait blocks the frame, so a runnable that does not end would hold up the app.
void Phone::FinishFrame() {
    WaitUiIdle();
    CallLog::Instance().FlushTrace();
}

// Flushes first, so entries made since the last frame are written ahead of those the parts add
// now. The parts with timed work get the caller's clock, the same one NextDue is asked with.
void Phone::Tick(double now) {
    CallLog::Instance().FlushTrace();
    m_toast->Tick(now);
    m_facebook->Tick();
    m_ads->Tick(now);
    m_vibrator->Tick(now);
    m_share->Tick(now);
    m_home->Tick();
}

// Tells the caller when Tick is next needed. Waiting Facebook work is due at once; otherwise the
// earlier time wins: at 10, with a toast due at 12 and an ad at 10.5, the result is 10.5.
double Phone::NextDue(double now) const {
    if (m_facebook->HasWork())
        return now;
    return std::min(m_toast->NextDue(now), m_ads->NextDue(now));
}

void Phone::OnGUI() {
    // The home screen replaces everything else, so the sheets neither draw nor take clicks while
    // it is shown.
    if (m_home->Shown()) {
        m_home->OnGUI();
        return;
    }
    // The order is the stacking order: what is drawn later lies on top, so a toast stays visible
    // over an ad or an open sheet.
    m_ads->OnGUI();
    m_host->OnGUI();
    m_browser->OnGUI();
    m_share->OnGUI();
    m_toast->OnGUI();
}

}  // namespace sim

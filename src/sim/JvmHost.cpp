/*
 * Starts a Java VM for the phone and connects it to the C++ side. Boot reads the VM's settings,
 * registers the natives that Java code calls by name, and then calls the Java class's "boot".
 * Afterwards, calls from Java reach the call log, the activity's answers, the sign-in sheet and
 * the toast through those natives. Shutdown and WaitUiIdle go the other way, as static calls on
 * the same Java class.
 */
#include "sim/JvmHost.h"

#include "runtime/core/Debug.h"
#include "runtime/platform/Settings.h"
#include "runtime/platform/java/JavaException.h"
#include "sim/CallLog.h"
#include "sim/GuestTokens.h"
#include "sim/HostActivity.h"
#include "sim/HostMessage.h"
#include "sim/HostSdk.h"
#include "sim/JavaArgs.h"
#include "sim/Toast.h"

namespace sim {

namespace {

using rt::java::Args;
using rt::java::Value;

constexpr const char* kPhoneClass = "com.velmora.sim.Phone";

// Natives can still be called while the phone is being taken down. The caller then gets a Java
// exception, and otherwise holds the part until its call is done.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto part = weak.lock();
    if (!part)
        throw rt::java::JavaException("java.lang.IllegalStateException", "the phone is gone");
    return part;
}

// The names are a contract with the Java side, and an unknown one throws, so a misspelling is
// noticed at once. The installed packages are not among them; they have a native of their own that
// takes the package name.
Value Answer(const HostActivity::Answers& answers, const std::string& name) {
    if (name == "flavors")
        return answers.flavors;
    if (name == "notchHeight")
        return answers.notchHeight;
    if (name == "sdkEnvironment")
        return answers.sdkEnvironment;
    if (name == "mobileConnected")
        return answers.mobileConnected;
    if (name == "networkConnected")
        return answers.networkConnected;
    if (name == "packageName")
        return answers.packageName;
    if (name == "appIconId")
        return answers.appIconId;
    throw rt::java::JavaException("java.lang.IllegalArgumentException", "no answer '" + name + "'");
}

// "java.maxHeapMB" in the settings, when it is a size the VM can take.
int MaxHeapMB() {
    using Machine = rt::java::JniVirtualMachine;
    const int32_t wanted =
        rt::Settings::Instance().GetInt("java.maxHeapMB", Machine::kDefaultMaxHeapMB);
    // Both bounds are allowed. A value outside them is replaced by the default, not moved to the
    // nearest bound, and the warning names the settings source and the size used.
    if (wanted >= Machine::kMinHeapMB && wanted <= Machine::kMaxHeapMB)
        return wanted;
    rt::Debug::LogWarning("JvmHost: java.maxHeapMB in " + rt::Settings::Instance().Source() +
                          " is outside " + std::to_string(Machine::kMinHeapMB) + " to " +
                          std::to_string(Machine::kMaxHeapMB) + "; the heap is " +
                          std::to_string(Machine::kDefaultMaxHeapMB) + " MB");
    return Machine::kDefaultMaxHeapMB;
}

// "java.vm" in the settings: "zero" (the default) or "server".
rt::java::JvmFlavour Flavour() {
    constexpr rt::java::JvmFlavour kDefault = rt::java::JvmFlavour::Zero;
    const std::string name =
        rt::Settings::Instance().GetString("java.vm", std::string(rt::java::NameOf(kDefault)));
    // A name that is not recognised does not stop the start: it is reported and the default is
    // used.
    if (auto flavour = rt::java::JvmFlavourNamed(name))
        return *flavour;
    rt::Debug::LogWarning("JvmHost: java.vm in " + rt::Settings::Instance().Source() +
                          " is neither \"server\" nor \"zero\"; the VM is " +
                          std::string(rt::java::NameOf(kDefault)));
    return kDefault;
}

}  // namespace

// The order matters: the machine is started, the message sink and natives are set, and "boot" is
// called last. The natives hold weak pointers to the parts, so the VM does not keep them alive.
std::shared_ptr<rt::java::JniVirtualMachine> JvmHost::Boot(const std::string& classPath,
                                                           const Parts& parts) {
    auto machine = rt::java::JniVirtualMachine::Start({classPath, false, MaxHeapMB(), Flavour()});
    // Messages from the Java host take the same way as those from C++, so they are traced and
    // masked alike.
    machine->SetMessageSink(&PostHostMessage);
    machine->DefineNative("phone.record", [](const Args& args) {
        // The first two arguments are the class and method names and the rest are the call's own,
        // already text. For example "A", "b", "x", "y" is logged as method b of class A with "x"
        // and "y".
        std::vector<std::string> described;
        for (size_t i = 2; i < args.size(); ++i)
            described.push_back(JavaArgs::StringAt(args, i));
        CallLog::Instance().Record(JavaArgs::StringAt(args, 0), JavaArgs::StringAt(args, 1),
                                   std::move(described));
        return Value();
    });
    // Log lines have their own native so that they pass through MaskedLogLine, just as on the
    // in-process activity; "phone.record" would log them in full.
    machine->DefineNative("phone.recordLog", [](const Args& args) {
        CallLog::Instance().Record(HostActivity::ClassName, "vantuLog",
                                   {HostActivity::MaskedLogLine(JavaArgs::StringAt(args, 0))});
        return Value();
    });
    // The capture copies the weak pointer, since parts is a reference that need not outlive Boot
    // while the native stays registered. The answer is read at each call, so changed fields take
    // effect at once.
    machine->DefineNative("phone.answer", [activity = parts.activity](const Args& args) {
        return Answer(Alive(activity)->answers, JavaArgs::StringAt(args, 0));
    });
    machine->DefineNative("phone.isAppInstalled", [activity = parts.activity](const Args& args) {
        return Value(
            Alive(activity)->answers.installedPackages.count(JavaArgs::StringAt(args, 0)) != 0);
    });
    machine->DefineNative("phone.guestToken", [host = parts.host](const Args& args) {
        std::string userId = JavaArgs::StringAt(args, 0);
        // Here the user id comes from Java, so the C++ host is told of it before a token for the
        // same id is returned.
        Alive(host)->NoteGuest(userId);
        return Value(GuestTokens::Issue(userId));
    });
    machine->DefineNative("phone.showSignInSheet", [host = parts.host](const Args& args) {
        Alive(host)->ShowSheet(JavaArgs::StringAt(args, 0));
        return Value();
    });
    machine->DefineNative("phone.toast", [toast = parts.toast](const Args& args) {
        // A duration that is not an Int is taken as 0. A missing one still throws, because of
        // at().
        const auto* duration = std::get_if<int32_t>(&args.at(1));
        Alive(toast)->Arrive(JavaArgs::StringAt(args, 0), duration ? *duration : 0);
        return Value();
    });
    machine->DefineNative("phone.logError", [](const Args& args) {
        rt::Debug::LogError(JavaArgs::StringAt(args, 0));
        return Value();
    });
    // Called last, because the Java code may use any of the natives from here on.
    machine->CallStatic(*machine->FindClass(kPhoneClass), "boot", {});
    return machine;
}

// Must run while the natives' targets still exist, since work that is queued may call them.
// Phone's destructor does this first and catches what it throws.
void JvmHost::Shutdown(rt::java::JniVirtualMachine& machine) {
    machine.CallStatic(*machine.FindClass(kPhoneClass), "shutdown", {});
}

// Counterpart of UiThread::WaitIdle for the case where the UI thread belongs to the Java host;
// Phone::WaitUiIdle picks between the two.
void JvmHost::WaitUiIdle(rt::java::JniVirtualMachine& machine) {
    machine.CallStatic(*machine.FindClass(kPhoneClass), "waitUiIdle", {});
}

}  // namespace sim

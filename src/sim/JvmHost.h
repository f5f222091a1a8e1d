#pragma once

#include <memory>
#include <string>

#include "runtime/platform/java/JniVirtualMachine.h"

namespace sim {

class HostActivity;
class HostSdk;
class Toast;

// The simulated host on a real Java VM: its classes are the Java ones in
// the app's jar. Boot defines what they call back into (the call log, the
// sheet, the toast's screen, the activity's answers; host messages go
// through PostHostMessage) and starts the host afresh: signed out, its
// activity current, its UI thread running. Shutdown runs what the UI thread
// has queued and stops it.
class JvmHost {
public:
    struct Parts {
        std::weak_ptr<HostSdk> host;
        std::weak_ptr<HostActivity> activity;
        std::weak_ptr<Toast> toast;
    };

    static std::shared_ptr<rt::java::JniVirtualMachine> Boot(const std::string& classPath,
                                                             const Parts& parts);
    static void Shutdown(rt::java::JniVirtualMachine& machine);
    static void WaitUiIdle(rt::java::JniVirtualMachine& machine);
};

}  // namespace sim

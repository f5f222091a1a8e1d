#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "runtime/platform/java/InProcessObject.h"

namespace sim {

class UiThread;

// The app's activity on the simulated phone: every host method of the
// contract, each recorded in the call log with its arguments, plus the
// Android methods the app uses (runOnUiThread, getPackageName,
// getResources). The host answers share, logout and the exit dialog with
// messages to "sdkBridge". Answers to the queries are fields, set before
// the app asks.
class HostActivity : public rt::java::InProcessObject {
public:
    static constexpr const char* ClassName = "com.brenk.vantuext.VantuActivity";
    static constexpr const char* ResourcesClass = "android.content.res.Resources";

    struct Answers {
        int32_t flavors = 1;
        int32_t notchHeight = 0;
        std::string sdkEnvironment = "test";
        bool mobileConnected = false;
        bool networkConnected = true;
        std::set<std::string> installedPackages;
        std::string packageName = "com.velmora.app";
        int32_t appIconId = 0x7f0d0001;
    };

    explicit HostActivity(std::weak_ptr<UiThread> uiThread);

    Answers answers;

    // A host log line as the call log keeps it: a login answer's token masked.
    static std::string MaskedLogLine(const std::string& line);

private:
    void DefineRecorded(const std::string& name, std::vector<rt::java::JavaType> parameters);
    rt::java::ObjectRef MakeResources() const;

    std::weak_ptr<UiThread> m_uiThread;
};

}  // namespace sim

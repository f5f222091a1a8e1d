#include "app/AppRestart.h"

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "runtime/core/Application.h"
#include "runtime/core/HostPlatform.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "util/Logw.h"

namespace velmora {

namespace {
bool g_requested = false;
AppOptions::SimSwitches g_switches;
constexpr const char* kAppendTrace = "--append-trace";
}  // namespace

void AppRestart::Register() {
    rt::DevicePanel::Instance().AddAction(kAction, [] {
        Logw::Log("restart-app: ending the app to start it again");
        g_switches.clear();
        // A relaunch brings the app to the front: the pause switch starts
        // again at running.
        for (const auto& control : rt::DevicePanel::Instance().Controls())
            if (control.kind == rt::DevicePanel::Control::Kind::Switch &&
                control.name != rt::PauseSwitch::kName)
                g_switches.emplace_back(control.name, control.value);
        g_requested = true;
        rt::Application::Quit();
    });
}

bool AppRestart::Requested() {
    return g_requested;
}

const AppOptions::SimSwitches& AppRestart::Switches() {
    return g_switches;
}

std::vector<std::string> AppRestart::RelaunchArgs(const std::vector<std::string>& args,
                                                  const AppOptions::SimSwitches& switches) {
    std::vector<std::string> fresh;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesNext = CommandLine::TakesValue(arg);
        if (arg == "--sim" || arg.rfind("--sim=", 0) == 0 || arg == kAppendTrace) {
            if (takesNext)
                ++i;
            continue;
        }
        fresh.push_back(arg);
        // A value is copied as it stands, even one that looks like an option.
        if (takesNext && i + 1 < args.size())
            fresh.push_back(args[++i]);
    }
    fresh.emplace_back(kAppendTrace);
    for (const auto& [name, value] : switches) {
        fresh.emplace_back("--sim");
        fresh.push_back(name + "=" + value);
    }
    return fresh;
}

int AppRestart::Relaunch(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> argv{program};
    std::vector<std::string> again = RelaunchArgs(args, g_switches);
    argv.insert(argv.end(), again.begin(), again.end());
    return rt::HostPlatform::Current().Restart(argv);
}

}  // namespace velmora

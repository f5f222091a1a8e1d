/*
 * Carries a restart from the end of one run into the next process. The panel action saves the
 * switches, raises the flag and quits; once the run has ended, Relaunch turns the saved switches
 * into arguments and replaces the process. The globals are the only link between the two moments.
 */
#include "app/AppRestart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/CommandLine.h"
#include "runtime/core/Application.h"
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
            // The separate value goes with its option; left behind, it would be copied as an
            // argument of its own.
            if (takesNext)
                ++i;
            continue;
        }
        fresh.push_back(arg);
        // A value is copied as it stands, even one that looks like an option.
        if (takesNext && i + 1 < args.size())
            fresh.push_back(args[++i]);
    }
    // An earlier flag was dropped above, so repeated relaunches still pass it once. With switches
    // A=1, `--sim A=0` becomes `--append-trace --sim A=1`.
    fresh.emplace_back(kAppendTrace);
    for (const auto& [name, value] : switches) {
        fresh.emplace_back("--sim");
        fresh.push_back(name + "=" + value);
    }
    return fresh;
}

int AppRestart::Relaunch(const char* program, const std::vector<std::string>& args) {
    // A successful exec discards the stdio buffers, and unwritten output with them.
    std::fflush(nullptr);
    std::vector<std::string> again = RelaunchArgs(args, g_switches);
    std::vector<char*> fresh{const_cast<char*>(program)};
    // The pointers lead into the strings of `again`, which must stay unchanged until execv has
    // read them.
    for (std::string& arg : again)
        fresh.push_back(arg.data());
    fresh.push_back(nullptr);
    // The running program itself, wherever argv[0] points.
    execv("/proc/self/exe", fresh.data());
    std::fprintf(stderr, "velmora: cannot start again: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace velmora

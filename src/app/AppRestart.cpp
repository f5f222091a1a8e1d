#include "app/AppRestart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/core/Application.h"
#include "runtime/platform/DevicePanel.h"
#include "util/Logw.h"

namespace velmora {

namespace {
bool g_requested = false;
}  // namespace

void AppRestart::Register() {
    rt::DevicePanel::Instance().AddAction(kAction, [] {
        Logw::Log("restart-app: ending the app to start it again");
        g_requested = true;
        rt::Application::Quit();
    });
}

bool AppRestart::Requested() {
    return g_requested;
}

int AppRestart::Relaunch(char** argv) {
    std::fflush(nullptr);
    // The running program itself, wherever argv[0] points.
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "velmora: cannot start again: %s\n", std::strerror(errno));
    return 1;
}

}  // namespace velmora

#include "app/AppRestart.h"

#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/HostPlatform.h"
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

int AppRestart::Relaunch(const std::vector<std::string>& argv) {
    return rt::HostPlatform::Current().Restart(argv);
}

}  // namespace velmora

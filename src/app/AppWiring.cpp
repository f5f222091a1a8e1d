/*
 * Builds the app's world for a run and, apart from that, tests switch settings without building
 * one. Assemble goes from the platform to the backend and phone, or to the desktop notice, then
 * registers scenes and actions, sets the switches and loads the first scene last. CheckSwitches
 * registers a mode's controls with nothing behind them and puts the switches through the same
 * SetSwitches. Both work on the one process-wide device panel, so CheckSwitches, which empties it,
 * belongs before Assemble.
 */
#include "app/AppWiring.h"

#include "app/DesktopNotice.h"
#include "app/DeviceActions.h"
#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/platform/Settings.h"
#include "runtime/ui/Accessibility.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartupScene.h"
#include "session/BackendAddress.h"
#include "sim/BackendService.h"
#include "sim/Phone.h"

namespace velmora {

std::shared_ptr<sim::BackendService> AppWiring::StartBackend() {
    auto backend = std::make_shared<sim::BackendService>();
    if (!backend->Start())
        return nullptr;
    backend->RegisterSwitches(rt::DevicePanel::Instance());
    // Written only after a successful Start, since the port in the address is chosen then. After a
    // failed start the settings keep the address they had.
    rt::Settings::Instance().SetString(BackendAddress::kSettingsPath, backend->BaseUrl());
    rt::Debug::Log("simulated backend at " + backend->BaseUrl());
    return backend;
}

AppWiring::Simulation AppWiring::Assemble(AppOptions::Mode mode, Backend backend,
                                          const sim::PhoneJava& java,
                                          const AppOptions::SimSwitches& switches) {
    const bool onPhone = mode == AppOptions::Mode::Phone;
    rt::Application::SetPlatform(onPhone ? rt::RuntimePlatform::Android
                                         : rt::RuntimePlatform::Desktop);
    rt::Accessibility::Instance().SetAppName("Velmora");
    Simulation simulation;
    if (onPhone) {
        if (backend == Backend::Simulated)
            simulation.backend = StartBackend();
        else
            rt::Debug::Log("the backend address of " + rt::Settings::Instance().Source() +
                           " is used; the simulated backend does not start");
        simulation.phone = sim::Phone::Install(java);
        simulation.phone->AttachScreen();
    } else {
        DesktopNotice::Install();
    }
    StartupScene::Register();
    MainMenuScene::Register();
    DeviceActions::Register(simulation.phone);
    // Comes after the registrations above, because a switch can be set only once its control is on
    // the panel.
    simulation.error = SetSwitches(onPhone, switches);
    if (simulation.error.empty())
        rt::World::Current().LoadSceneNow(StartupScene::kName);
    return simulation;
}

std::string AppWiring::SetSwitches(bool onPhone, const AppOptions::SimSwitches& switches) {
    // Stops at the first refusal, and the switches set before it stay set. The pair signed-in and
    // maybe would give "--sim signed-in=maybe: " followed by the panel's reason.
    for (const auto& [name, value] : switches) {
        std::string why;
        if (rt::DevicePanel::Instance().Set(name, value, &why))
            continue;
        std::string error = "--sim " + name + "=" + value + ": " + why;
        if (!onPhone)
            error += " (desktop mode has no simulated phone)";
        return error;
    }
    return {};
}

std::string AppWiring::CheckSwitches(AppOptions::Mode mode, Backend backend,
                                     const AppOptions::SimSwitches& switches) {
    if (switches.empty())
        return {};
    // The controls a run has, registered as the run does, acting on nothing.
    rt::DevicePanel& panel = rt::DevicePanel::Instance();
    const bool onPhone = mode == AppOptions::Mode::Phone;
    rt::PauseSwitch::Register();
    sim::BackendService notStarted;
    if (onPhone) {
        if (backend == Backend::Simulated)
            notStarted.RegisterSwitches(panel);
        sim::Phone::RegisterSwitches({});
    }
    DeviceActions::Register(nullptr);
    std::string error = SetSwitches(onPhone, switches);
    // The controls may refer to notStarted, which ends with this function, so the panel must not
    // keep them.
    panel.Clear();
    return error;
}

}  // namespace velmora

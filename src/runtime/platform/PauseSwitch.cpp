/*
 * Keeps the pause state as the value of a panel switch. Register ties a change of that value to
 * the world's NotifyPause, and SetPaused goes through the switch so that both ways share one path.
 */
#include "runtime/platform/PauseSwitch.h"

#include <memory>

#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"

namespace rt {

void PauseSwitch::Register() {
    DevicePanel& panel = DevicePanel::Instance();
    if (panel.Value(kName))
        return;
    // Choosing the choice already set tells the components nothing new.
    auto paused = std::make_shared<bool>(false);
    panel.AddSwitch(kName, {kRunning, kPaused}, kRunning, [paused](const std::string& value) {
        bool nowPaused = value == kPaused;
        if (nowPaused == *paused)
            return;
        *paused = nowPaused;
        if (World::Exists())
            World::Current().NotifyPause(nowPaused);
    });
}

bool PauseSwitch::Paused() {
    // Without the switch Value is empty, which differs from "paused", so this gives false.
    return DevicePanel::Instance().Value(kName) == std::optional<std::string>(kPaused);
}

void PauseSwitch::SetPaused(bool paused) {
    if (DevicePanel::Instance().Set(kName, paused ? kPaused : kRunning))
        return;
    if (World::Exists())
        World::Current().NotifyPause(paused);
}

}  // namespace rt

#include "session/LoginScene.h"

#include "runtime/platform/Screen.h"

namespace velmora {

void LoginScene::Awake() {
    rt::Screen::SetSleepTimeout(rt::SleepTimeout::NeverSleep);
}

}  // namespace velmora

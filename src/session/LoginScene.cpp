#include "session/LoginScene.h"

namespace velmora {

void LoginScene::Awake() {}

}  // namespace velmora

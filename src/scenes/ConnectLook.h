#pragma once

#include "connect/ConnectCtrl.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace velmora {

// The scene's own listener to the connection state: tints the status line
// and the glow behind the button with the state's colour, so that the state
// reads at a glance. The texts stay ConnectInfoPanel's.
class ConnectLook : public rt::Component {
public:
    rt::Ref<ConnectCtrl> connectCtrl;
    rt::Ref<rt::Text> status;
    rt::Ref<rt::Image> glow;

    void Start() override;

private:
    void OnStateChanged();
};

}  // namespace velmora

#pragma once

#include <cstdint>

#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"

namespace velmora {

// Sits on each of the two round buttons and turns the four animation events
// of that button's clips into one numbered event for ConnectCtrl. The four
// operations are registered under their names when the component wakes, so
// that the button's animator can call them.
class ConnectHandler : public rt::Component {
public:
    // Raised with 1 to 4, one code per operation below.
    rt::Event<int32_t> OnAnimationEvent;

    void Awake() override;

    // End of the disconnect button's appearing clip: 1.
    void ConnectedInComplete();
    // End of the disconnect button's leaving clip: 2.
    void UnconnectOutComplete();
    // End of the connect button's appearing clip: 3.
    void UnconnectInComplete();
    // End of each loop of the connect button's connecting clip: 4.
    void ConnectedOutComplete();
};

}  // namespace velmora

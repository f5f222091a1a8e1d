#pragma once

#include "runtime/core/Component.h"

namespace velmora {

// Measures the real time between frames, unaffected by pauses. Several
// Timew components all write DeltaTime; the last to update in a frame wins.
class Timew : public rt::Component {
public:
    // The real time since start-up at the end of this component's last frame.
    float lastTime = 0;
    // Seconds between the last two frames of any Timew; on a component's
    // first frame, the whole time since start-up.
    static float DeltaTime;

    void Update() override;
};

}  // namespace velmora

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "runtime/core/Component.h"

namespace velmora {

// Notes, once, when the first picture of a scene has been presented: OnGUI
// runs only in frames that draw, and Presented, which the front end calls
// once the picture is shown, then reports it. Emits a "first-frame" trace
// event with the time since the app started (and the wall clock, for tools
// that time the process from outside) and logs it. In a window it also
// tells where the phone screen is ("window": the canvas's top-left corner
// and the window units per canvas unit) and where the centres of the
// objects in `pointsOf` are, so that a test can click them.
class FirstFrameProbe : public rt::Component {
public:
    std::string sceneName;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    // From canvas units (y up) to window coordinates; empty when headless.
    std::function<glm::vec2(glm::vec2)> toWindow;
    std::vector<std::string> pointsOf;

    void OnGUI() override;
    void Presented();

private:
    bool m_drawn = false;
    bool m_seen = false;
};

}  // namespace velmora

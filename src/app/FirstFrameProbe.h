#pragma once

#include <chrono>
#include <string>

#include "runtime/Component.h"

namespace velmora {

// Notes, once, when the first picture of a scene has been drawn: OnGUI runs
// only in frames that draw, after the widgets. Emits a "first-frame" trace
// event with the time since the app started (and the wall clock, for tools
// that time the process from outside) and logs it.
class FirstFrameProbe : public rt::Component {
public:
    std::string sceneName;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

    void OnGUI() override;
    bool Seen() const { return m_seen; }

private:
    bool m_seen = false;
};

}  // namespace velmora

#include "runtime/frontend/ImGuiInputQueue.h"

namespace rt {

bool ImGuiInputQueue::ApplyTo(ImGuiIO& io) {
    bool buttonChanged = false;
    io.MouseWheel = 0.0f;
    while (!m_events.empty()) {
        const Event& e = m_events.front();
        if (e.kind == Kind::Button) {
            if (buttonChanged)
                break;
            if (io.MouseDown[0] != e.down)
                buttonChanged = true;
            io.MouseDown[0] = e.down;
        } else if (e.kind == Kind::Move) {
            // A move after a press waits too, or the press would land elsewhere.
            if (buttonChanged)
                break;
            io.MousePos = ImVec2(e.x, e.y);
        } else {
            io.MouseWheel += e.x;
        }
        m_events.pop_front();
    }
    return !m_events.empty();
}

}  // namespace rt

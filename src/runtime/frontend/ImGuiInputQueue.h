#pragma once

#include <deque>

#include <imgui.h>

namespace rt {

// Pointer input for ImGui, which in this version sees only the state at the
// start of a frame: a press and release that arrive together would be lost,
// so each frame takes events up to the second change of a button and leaves
// the rest for the next frame.
class ImGuiInputQueue {
public:
    void Move(float x, float y) { m_events.push_back({Kind::Move, x, y, false}); }
    void Button(bool down) { m_events.push_back({Kind::Button, 0, 0, down}); }
    void Wheel(float amount) { m_events.push_back({Kind::Wheel, amount, 0, false}); }
    void Leave() { m_events.push_back({Kind::Move, -FLT_MAX, -FLT_MAX, false}); }

    // Applies this frame's share; returns whether events are left over.
    bool ApplyTo(ImGuiIO& io);
    bool Pending() const { return !m_events.empty(); }

private:
    enum class Kind { Move, Button, Wheel };
    struct Event {
        Kind kind;
        float x, y;
        bool down;
    };
    std::deque<Event> m_events;
};

}  // namespace rt

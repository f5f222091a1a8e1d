#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include "runtime/core/Ref.h"
#include "runtime/frontend/InputRouter.h"
#include "runtime/ui/ScrollBar.h"
#include "runtime/ui/ScrollRect.h"

namespace rt {

class Component;

// Scrolls the ScrollRects: the wheel and a drag scroll the one under the
// pointer, Page Up and Down the one holding the keyboard focus (else the one
// under the pointer, else the topmost on the screen); while a dialog is open
// only those under it. A press that turns into a drag is a scroll, not a
// press: the front end then drops the press. A press on a ScrollBar (its
// track or thumb) drags the thumb at once, so the view follows it the other
// way from a drag of the content. Each call returns whether anything
// scrolled.
class ScrollRouter {
public:
    // Pixels the pointer must move before a press becomes a drag.
    static constexpr float kDragSlop = 12.0f;

    // `notches` as SDL gives them: positive scrolls up, towards the top.
    bool Wheel(glm::vec2 pointer, float notches, const InputScene& scene);
    void PointerDown(glm::vec2 position, const InputScene& scene);
    bool PointerMove(glm::vec2 position, const InputScene& scene);
    void PointerUp();
    // Whether the pointer held down is dragging a scroll view.
    bool Dragging() const { return m_dragging; }
    bool Key(SDL_Keycode key, const Component* focused, glm::vec2 pointer, const InputScene& scene);
    // Whether Key acts on the key at all.
    static bool PageKey(SDL_Keycode key) { return key == SDLK_PAGEUP || key == SDLK_PAGEDOWN; }

private:
    static ScrollRect* Under(glm::vec2 position, const InputScene& scene);
    static ScrollBar* BarAt(glm::vec2 position, const InputScene& scene);

    Ref<ScrollRect> m_held;
    Ref<ScrollBar> m_bar;
    glm::vec2 m_last{0.0f, 0.0f};
    float m_travel = 0.0f;
    bool m_dragging = false;
};

}  // namespace rt

/*
 * Finds the scroll view or bar to act on by walking from an object up through its parents, and
 * turns pointer pixels, wheel notches and page keys into ScrollBy or DragBy amounts. PointerDown
 * records the bar or view pressed, PointerMove moves it by the change since the last position, and
 * PointerUp clears it. Wheel and Key choose their target afresh at each call.
 */
#include "runtime/frontend/ScrollRouter.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Dialog.h"

namespace rt {

namespace {
ScrollRect* Live(const GameObject& object) {
    auto* scroll = object.GetComponent<ScrollRect>();
    return scroll && scroll->IsActiveAndEnabled() && Dialog::Reaches(object) ? scroll : nullptr;
}

// Starts at the parent, so a scroll view on the object itself is not found here; Under tests that
// one first.
ScrollRect* Holding(const GameObject* object) {
    for (const GameObject* at = object ? object->Parent() : nullptr; at; at = at->Parent())
        if (ScrollRect* scroll = Live(*at))
            return scroll;
    return nullptr;
}

// What the focused widget lies in, for Page Up and Down.
ScrollRect* OfFocus(const Component* focused) {
    return focused ? Holding(&focused->GameObject()) : nullptr;
}
}  // namespace

ScrollBar* ScrollRouter::BarAt(glm::vec2 position, const InputScene& scene) {
    GameObject* hit = InputRouter::ObjectAt(position, scene);
    for (GameObject* at = hit; at; at = at->Parent())
        if (auto* bar = at->GetComponent<ScrollBar>();
            bar && bar->IsActiveAndEnabled() && Dialog::Reaches(*at))
            return bar;
    return nullptr;
}

ScrollRect* ScrollRouter::Under(glm::vec2 position, const InputScene& scene) {
    GameObject* hit = InputRouter::ObjectAt(position, scene);
    if (!hit)
        return nullptr;
    if (ScrollRect* own = Live(*hit))
        return own;
    return Holding(hit);
}

bool ScrollRouter::Wheel(glm::vec2 pointer, float notches, const InputScene& scene) {
    ScrollRect* scroll = Under(pointer, scene);
    return scroll && scroll->ScrollBy(-notches * scroll->wheelStep);
}

void ScrollRouter::PointerDown(glm::vec2 position, const InputScene& scene) {
    m_bar = BarAt(position, scene);
    // A bar wins over the view around it, so at most one of the two is held.
    m_held = m_bar ? nullptr : Under(position, scene);
    m_last = position;
    m_travel = 0.0f;
    m_dragging = m_bar != nullptr;
}

bool ScrollRouter::PointerMove(glm::vec2 position, const InputScene& scene) {
    // If the bar is disabled while held, the move falls through to m_held, which is null then, and
    // nothing scrolls.
    if (ScrollBar* bar = m_bar.Get(); bar && bar->IsActiveAndEnabled()) {
        float dy = position.y - m_last.y;
        m_last = position;
        // Pixels grow downwards, as the thumb's offset does.
        return bar->DragBy(dy / scene.layout.Scale());
    }
    ScrollRect* scroll = m_held.Get();
    if (!scroll || !scroll->IsActiveAndEnabled())
        return false;
    float dy = position.y - m_last.y;
    m_last = position;
    // Adds up the steps, not the distance from the press: 7 down and 6 back up make 13, past the
    // slop of 12. Steps before that are not made up for, as m_last has already moved on.
    m_travel += std::fabs(dy);
    if (!m_dragging && m_travel < kDragSlop)
        return false;
    m_dragging = true;
    // Pixels grow downwards; dragging down shows what is above.
    return scroll->ScrollBy(-dy / scene.layout.Scale());
}

void ScrollRouter::PointerUp() {
    m_held = nullptr;
    m_bar = nullptr;
    m_dragging = false;
}

bool ScrollRouter::Key(SDL_Keycode key, const Component* focused, glm::vec2 pointer,
                       const InputScene& scene) {
    if (!PageKey(key))
        return false;
    ScrollRect* scroll = OfFocus(focused);
    if (!scroll)
        scroll = Under(pointer, scene);
    // Runs only while no view was found, from the last widget back to the first.
    for (auto it = scene.widgets.rbegin(); !scroll && it != scene.widgets.rend(); ++it)
        scroll = Live(*it->object);
    if (!scroll)
        return false;
    // A page keeps a strip of the last one in view, for the eye to follow.
    float page = scroll->ViewHeight() * 0.85f;
    return scroll->ScrollBy(key == SDLK_PAGEDOWN ? page : -page);
}

}  // namespace rt

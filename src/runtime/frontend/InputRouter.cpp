/*
 * Decides which button or input field a pointer event belongs to and passes keys and text on to
 * Focus. The pointer methods share TargetAt, which hit-tests the widgets of the scene the caller
 * hands in, so that scene has to match the picture on the screen. PointerDown remembers the
 * pressed button, and PointerUp presses it if the release lands on the same one. UserInput is told
 * of taps, keys and typing along the way.
 */
#include "runtime/frontend/InputRouter.h"

#include <optional>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/frontend/WidgetLayout.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/UserInput.h"

namespace rt {

namespace {
// Null for a missing component and for an inactive or disabled one alike, so TargetAt walks past a
// disabled button to its parents.
template <class T>
T* Live(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// A key without a mapping makes InputRouter::Key return false; typed characters come through
// TextTyped instead.
std::optional<Key> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_a:
            return Key::A;
        default:
            return std::nullopt;
    }
}
}  // namespace

// Null outside the phone screen and wherever one of the scene's guiRects lies, since the
// immediate-mode GUI is drawn above the widgets.
GameObject* InputRouter::ObjectAt(glm::vec2 position, const InputScene& scene) {
    if (!scene.layout.Phone().Contains(position) || OnGUI(position, scene))
        return nullptr;
    return WidgetLayout::HitTest(scene.widgets, position);
}

InputRouter::Target InputRouter::TargetAt(glm::vec2 position, const InputScene& scene) {
    GameObject* hit = ObjectAt(position, scene);
    // Behind a dialog nothing takes the press, though the picture shows it.
    if (hit && !Dialog::Reaches(*hit))
        return {};
    // A press on a button's label or icon belongs to the button.
    for (GameObject* object = hit; object; object = object->Parent()) {
        if (Button* button = Live<Button>(*object))
            return {button, nullptr};
        if (InputField* field = Live<InputField>(*object))
            return {nullptr, field};
    }
    return {};
}

bool InputRouter::PointerMove(glm::vec2 position, const InputScene& scene) {
    Button* hovered = TargetAt(position, scene).button;
    bool changed = hovered != m_hovered.Get();
    m_hovered = hovered;
    return changed;
}

bool InputRouter::PointerDown(glm::vec2 position, const InputScene& scene) {
    Target target = TargetAt(position, scene);
    // A press on nothing that takes one keeps the focus and the editing:
    // the keyboard goes on where it was.
    if (!target.button && !target.field) {
        m_hovered = nullptr;
        m_pressed = nullptr;
        return false;
    }
    Focus& focus = Focus::Instance();
    bool hadFocus = focus.Current() || focus.Editing();
    // What this press takes from the keyboard, told when it is known
    // whether the press reaches a control.
    m_tookFocus = hadFocus || focus.KeyboardInUse();
    if (target.field)
        UserInput::Tapped(&target.field->GameObject());
    focus.PointerPressed(target.field);
    if (target.field) {
        m_tookFocus = false;
        return true;
    }
    // A face of the immediate-mode GUI tells its own click.
    if (!target.button && OnGUI(position, scene))
        m_tookFocus = false;
    m_hovered = target.button;
    // A button that is not interactable still counts as hovered but is not kept as pressed, so its
    // release presses nothing; the call then returns true only if there was focus or editing
    // before.
    m_pressed = target.button && target.button->Interactable() ? target.button : nullptr;
    return m_pressed || hadFocus;
}

bool InputRouter::PointerUp(glm::vec2 position, const InputScene& scene) {
    Button* pressed = m_pressed.Get();
    m_pressed = nullptr;
    const bool tookFocus = std::exchange(m_tookFocus, false);
    // The release is hit-tested anew: pressing A, sliding off and releasing over B gives false,
    // and so does a button that was disabled in between.
    bool reached = pressed && TargetAt(position, scene).button == pressed;
    if (reached)
        UserInput::Tapped(&pressed->GameObject());
    else if (tookFocus)
        UserInput::Tapped(nullptr);
    // With a pressed button the result is true even when the release missed it, because the
    // pressed state has changed.
    if (!pressed)
        return false;
    if (reached)
        pressed->Press();
    return true;
}

bool InputRouter::OnGUI(glm::vec2 position, const InputScene& scene) {
    for (const PixelRect& rect : scene.guiRects)
        if (rect.Contains(position))
            return true;
    return false;
}

// The press is dropped too, so coming back and releasing over the same button does not press it.
bool InputRouter::PointerLeave() {
    bool changed = m_hovered || m_pressed;
    m_hovered = nullptr;
    m_pressed = nullptr;
    return changed;
}

bool InputRouter::Key(SDL_Keycode key, KeyMods mods, bool repeat) {
    std::optional<rt::Key> mapped = KeyOf(key);
    if (!mapped)
        return false;
    // Held keys repeat moves and deletions, never presses or closes.
    if (repeat &&
        (*mapped == rt::Key::Enter || *mapped == rt::Key::Space || *mapped == rt::Key::Escape))
        return false;
    // UserInput hears of each mapped key that gets here, whether or not Focus then takes it; the
    // result tells only of Focus.
    UserInput::KeyPressed(*mapped, mods);
    return Focus::Instance().Press(*mapped, mods);
}

bool InputRouter::TextTyped(std::string_view utf8) {
    Focus& focus = Focus::Instance();
    if (!focus.Type(utf8))
        return false;
    // Asked after Type, so it is the field being edited once the text went in; with none, Typed is
    // not called though the result is true.
    if (const InputField* field = focus.Editing())
        UserInput::Typed(*field);
    return true;
}

const Component* InputRouter::Focused() const {
    return Focus::Instance().Current();
}

Interaction InputRouter::State() const {
    return {m_hovered.Get(), m_pressed.Get(), Focus::Instance().Current(),
            Focus::Instance().Editing()};
}

}  // namespace rt

#pragma once

#include <string_view>
#include <vector>

#include <SDL.h>

#include "runtime/core/Ref.h"
#include "runtime/frontend/PlacedWidget.h"
#include "runtime/frontend/ScreenLayout.h"
#include "runtime/frontend/WidgetPainter.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Key.h"

namespace rt {

// What input is matched against: the picture as the user sees it.
struct InputScene {
    const ScreenLayout& layout;
    const std::vector<PlacedWidget>& widgets;
    // Where the immediate-mode GUI drew last; it lies on top of the widgets.
    const std::vector<PixelRect>& guiRects;
};

// Routes pointer, keyboard and text input to the widgets. A press goes to
// the Button on, or above, the topmost widget under the pointer, when the
// pointer is released over that same button; while a dialog is open, only
// the widgets under it take presses (rt::Dialog). Keys and typed text go to
// the keyboard focus (rt::Focus): Tab, the arrows, Home and End move it,
// Enter or Space press, Escape clears a field, closes the top dialog or
// raises Input::Back. A pointer press takes the focus away, or gives it to
// the input field pressed. Each call returns whether the picture may have
// changed. What reached the app is told to rt::UserInput: a button at its
// release, an input field at its press, a press that reached neither but
// took the keyboard's focus at its release.
class InputRouter {
public:
    // Positions are drawable pixels.
    bool PointerMove(glm::vec2 position, const InputScene& scene);
    bool PointerDown(glm::vec2 position, const InputScene& scene);
    bool PointerUp(glm::vec2 position, const InputScene& scene);
    // The pointer left the screen (a lifted finger, the mouse out of the window).
    bool PointerLeave();
    bool Key(SDL_Keycode key, KeyMods mods, bool repeat);
    bool TextTyped(std::string_view utf8);

    Interaction State() const;
    const Component* Focused() const;

    // The topmost object that takes presses at the position, on the phone
    // and clear of the immediate-mode GUI; else null.
    static GameObject* ObjectAt(glm::vec2 position, const InputScene& scene);

private:
    struct Target {
        Button* button = nullptr;
        InputField* field = nullptr;
    };
    static Target TargetAt(glm::vec2 position, const InputScene& scene);
    static bool OnGUI(glm::vec2 position, const InputScene& scene);

    Ref<Button> m_hovered;
    Ref<Button> m_pressed;
    // The last press ended a keyboard focus and has not been told yet.
    bool m_tookFocus = false;
};

}  // namespace rt

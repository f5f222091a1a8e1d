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
// pointer is released over that same button. Tab and Shift+Tab move the
// focus through the interactable buttons and input fields in drawing order;
// Enter or Space presses the focused button; Escape ends text editing, or
// else raises Input::Back. Typed text goes to the input field being edited.
// Each call returns whether the picture may have changed.
class InputRouter {
public:
    // Positions are drawable pixels.
    bool PointerMove(glm::vec2 position, const InputScene& scene);
    bool PointerDown(glm::vec2 position, const InputScene& scene);
    bool PointerUp(glm::vec2 position, const InputScene& scene);
    // The pointer left the screen (a lifted finger, the mouse out of the window).
    bool PointerLeave();
    bool Key(SDL_Keycode key, bool shift, bool repeat, const InputScene& scene);
    bool TextTyped(std::string_view utf8);

    Interaction State() const;
    const Component* Focused() const { return m_focused.Get(); }
    const InputField* Editing() const { return m_editing.Get(); }

private:
    struct Target {
        Button* button = nullptr;
        InputField* field = nullptr;
    };
    static Target TargetAt(glm::vec2 position, const InputScene& scene);
    void MoveFocus(bool backwards, const InputScene& scene);
    void StopEditing();

    Ref<Button> m_hovered;
    Ref<Button> m_pressed;
    Ref<Component> m_focused;
    Ref<InputField> m_editing;
};

}  // namespace rt

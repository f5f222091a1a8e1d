#pragma once

#include <memory>
#include <string>

#include "runtime/core/Color.h"
#include "runtime/ui/Text.h"

namespace rt {

class Button;
class Sprite;

// A rectangle in GUI pixels: the phone screen (1080 x 1920), origin top-left.
struct GUIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// How a button looks: filled for the main action, or outlined for the
// secondary one beside it (a dialog's Cancel), whose label then takes the
// outline's colour rather than the style's; or plain, for a face the caller
// draws itself (an icon): only a lightening under the pointer, no label.
enum class GUIButtonLook { Primary, Secondary, Plain };

struct GUIStyle {
    int fontSize = 28;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    GUIButtonLook look = GUIButtonLook::Primary;
    // The corner radius of a plain button's face, for its hover look.
    float rounding = 0.0f;
};

// What draws the immediate-mode GUI; the front end installs one. Calls are
// only valid inside an OnGUI pass.
class GUIBackend {
public:
    virtual ~GUIBackend() = default;
    virtual bool Button(const GUIRect& rect, const std::string& label, const GUIStyle& style) = 0;
    virtual void Label(const GUIRect& rect, const std::string& text, const GUIStyle& style) = 0;
    virtual void Box(const GUIRect& rect, const Color& color, float rounding) = 0;
    // The keyboard focus ring around a button's rectangle, of the shape its
    // style gives it.
    virtual void FocusRing(const GUIRect& /*rect*/, const GUIStyle& /*style*/) {}
    // A backend that shows no pictures leaves this as it is.
    virtual void DrawTexture(const GUIRect& /*rect*/, const std::shared_ptr<Sprite>& /*sprite*/) {}
};

// The immediate-mode GUI used from OnGUI. Without a backend (headless unit
// tests) buttons report no click and nothing is drawn. While a dialog is
// open (rt::Dialog), only the faces of controls under it take clicks; while
// the app is paused (PauseSwitch), only the device's own home screen does.
class GUI {
public:
    // Returns whether the button was clicked in this pass; never while a
    // dialog is open.
    static bool Button(const GUIRect& rect, const std::string& label, const GUIStyle& style = {});
    // The face of a Button component drawn by the immediate-mode GUI (a
    // sheet's action, whose object has no rectangle): ringed while the
    // keyboard focus is on `control`, and clicked only when input may reach
    // it. Keys press the control itself, through the focus. A click is a
    // tap on the control for rt::UserInput.
    static bool Button(const GUIRect& rect, const std::string& label, const GUIStyle& style,
                       const rt::Button& control);
    // A button of the device's home screen, which covers the paused app:
    // clicked only while the app is paused.
    static bool HomeButton(const GUIRect& rect, const std::string& label, const GUIStyle& style);
    static void Label(const GUIRect& rect, const std::string& text, const GUIStyle& style = {});
    static void Box(const GUIRect& rect, const Color& color, float rounding = 0.0f);
    // The sprite's picture stretched over the rectangle; a null sprite draws nothing.
    static void DrawTexture(const GUIRect& rect, const std::shared_ptr<Sprite>& sprite);

    static void SetBackend(GUIBackend* backend);
    static GUIBackend* Backend();
};

}  // namespace rt

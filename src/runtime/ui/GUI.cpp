/*
 * Passes immediate-mode calls to the one installed backend and decides whether a click it reports
 * counts. Buttons are drawn before their clicks are judged, so a button stays visible while a
 * dialog or a pause withholds its click from the caller. With no backend set, buttons return false
 * and the drawing calls do nothing.
 */
#include "runtime/ui/GUI.h"

#include "runtime/core/GameObject.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "runtime/ui/UserInput.h"

namespace rt {

namespace {
GUIBackend* g_backend = nullptr;
}  // namespace

bool GUI::Button(const GUIRect& rect, const std::string& label, const GUIStyle& style) {
    bool clicked = g_backend && g_backend->Button(rect, label, style);
    return clicked && !Dialog::Top() && !PauseSwitch::Paused();
}

bool GUI::Button(const GUIRect& rect, const std::string& label, const GUIStyle& style,
                 const rt::Button& control) {
    if (!g_backend)
        return false;
    bool clicked = g_backend->Button(rect, label, style);
    if (Focus::Instance().Current() == &control)
        g_backend->FocusRing(rect, style);
    // Decided before the tap is noted, so that a click which a dialog, the pause or a disabled
    // control holds back is not passed to UserInput either.
    bool reached = clicked && control.IsActiveAndEnabled() &&
                   Dialog::Reaches(control.GameObject()) && !PauseSwitch::Paused();
    if (reached)
        UserInput::Tapped(&control.GameObject());
    return reached;
}

bool GUI::HomeButton(const GUIRect& rect, const std::string& label, const GUIStyle& style) {
    bool clicked = g_backend && g_backend->Button(rect, label, style);
    return clicked && PauseSwitch::Paused();
}

void GUI::Label(const GUIRect& rect, const std::string& text, const GUIStyle& style) {
    if (g_backend)
        g_backend->Label(rect, text, style);
}

void GUI::Box(const GUIRect& rect, const Color& color, float rounding) {
    if (g_backend)
        g_backend->Box(rect, color, rounding);
}

void GUI::DrawTexture(const GUIRect& rect, const std::shared_ptr<Sprite>& sprite) {
    if (g_backend && sprite)
        g_backend->DrawTexture(rect, sprite);
}

// Only the pointer is kept and nothing here deletes it, so the backend must stay alive until
// another one or null is set.
void GUI::SetBackend(GUIBackend* backend) {
    g_backend = backend;
}
GUIBackend* GUI::Backend() {
    return g_backend;
}

}  // namespace rt

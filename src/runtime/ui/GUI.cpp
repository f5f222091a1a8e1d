#include "runtime/ui/GUI.h"

namespace rt {

namespace {
GUIBackend* g_backend = nullptr;
}  // namespace

bool GUI::Button(const GUIRect& rect, const std::string& label, const GUIStyle& style) {
    return g_backend && g_backend->Button(rect, label, style);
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

void GUI::SetBackend(GUIBackend* backend) {
    g_backend = backend;
}
GUIBackend* GUI::Backend() {
    return g_backend;
}

}  // namespace rt

#pragma once

#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "runtime/frontend/FontAtlas.h"
#include "runtime/frontend/PixelRect.h"
#include "runtime/frontend/ScreenLayout.h"
#include "runtime/frontend/SdlPtr.h"
#include "runtime/ui/GUI.h"

namespace rt {

// The immediate-mode GUI over ImGui: one borderless, transparent ImGui
// window over the phone screen, drawn above the widgets. GUI rectangles are
// in reference-canvas pixels and scale with the screen. Buttons centre
// their label whatever the style's alignment.
class ImGuiGUIBackend : public GUIBackend {
public:
    // Pictures are drawn only with a renderer to make their textures.
    explicit ImGuiGUIBackend(FontAtlas& fonts, SDL_Renderer* renderer = nullptr)
        : m_fonts(fonts), m_renderer(renderer) {}

    // Only inside an ImGui frame; installs this backend for rt::GUI until EndPass.
    void BeginPass(const ScreenLayout& layout);
    void EndPass();

    bool Button(const GUIRect& rect, const std::string& label, const GUIStyle& style) override;
    void Label(const GUIRect& rect, const std::string& text, const GUIStyle& style) override;
    void Box(const GUIRect& rect, const Color& color, float rounding) override;
    void FocusRing(const GUIRect& rect, const GUIStyle& style) override;
    void DrawTexture(const GUIRect& rect, const std::shared_ptr<Sprite>& sprite) override;

    // Where the last pass drew buttons and boxes, in pixels: presses there
    // belong to the GUI, not to the widgets beneath.
    const std::vector<PixelRect>& Rects() const { return m_rects; }

private:
    // The font for a text drawn from OnGUI, which is asked for only as the
    // picture is drawn: its size has all of printable ASCII, so that what
    // it lacks comes only in the next picture.
    ImFont* FontFor(float size, const std::string& text);

    // A texture per sprite drawn, dropped once the sprite is gone.
    struct Picture {
        std::weak_ptr<Sprite> sprite;
        TexturePtr texture;
    };

    FontAtlas& m_fonts;
    SDL_Renderer* m_renderer;
    std::map<const Sprite*, Picture> m_pictures;
    ScreenLayout m_layout;
    std::vector<PixelRect> m_rects;
    int m_nextId = 0;
    bool m_open = false;
};

}  // namespace rt

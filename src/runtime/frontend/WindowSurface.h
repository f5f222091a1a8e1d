#pragma once

#include <optional>
#include <string>

#include "runtime/frontend/PagePrefault.h"
#include "runtime/frontend/RenderSurface.h"
#include "runtime/frontend/SdlPtr.h"

namespace rt {

// A resizable, high-DPI aware window. The last picture can be shown again
// or read back at any time: a hardware renderer draws it into a texture of
// the window's pixel size and copies that to the window; SDL's software
// renderer draws straight into the window's own pixels, which stay as they
// are between presents, and so needs no second copy of the window; only
// the areas that changed are sent to the display. Draws
// with the software renderer when `software`, else with a hardware renderer
// with vertical sync, falling back to software when there is none.
class WindowSurface : public RenderSurface {
public:
    // Throws NoWindowError when there is no display to show it on, and
    // std::runtime_error when there is no renderer.
    WindowSurface(const std::string& title, glm::ivec2 size, bool software);
    ~WindowSurface() override;

    SDL_Window& Window() { return *m_window; }
    // The smallest size the user can make the window, in screen units.
    void SetMinimumSize(glm::ivec2 size);
    // Grows the window back to the minimum after a resize below it, which
    // happens where no window manager keeps to the size hints.
    void KeepMinimumSize();
    // The window's icon; an empty picture is ignored.
    void SetIcon(const RgbaImage& icon) override;
    SDL_Renderer& Renderer() override { return *m_renderer; }
    glm::ivec2 PixelSize() const override;
    glm::vec2 PointerScale() const override;
    void BeginPicture() override;
    void EndPicture(const std::vector<SDL_Rect>& changed) override;
    void ShowAgain() override;
    bool VSync() const override { return m_vsync; }
    std::optional<RgbaImage> ReadPixels(const SDL_Rect& area) override;

private:
    // SDL's video subsystem for this window's lifetime; released last.
    struct Video {
        Video();
        ~Video();
    } m_video;
    WindowPtr m_window;
    RendererPtr m_renderer;
    TexturePtr m_picture;
    glm::ivec2 m_pictureSize{0, 0};
    bool m_vsync = false;
    bool m_direct = false;  // drawn into the window's pixels, not m_picture
    bool m_drawn = false;
    std::optional<PagePrefault> m_prefault;  // of the window's pixels, until the first picture
};

}  // namespace rt

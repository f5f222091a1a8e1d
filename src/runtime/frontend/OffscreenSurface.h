#pragma once

#include "runtime/frontend/RenderSurface.h"
#include "runtime/frontend/SdlPtr.h"

namespace rt {

// A picture in memory drawn by SDL's software renderer: needs no display.
class OffscreenSurface : public RenderSurface {
public:
    // Throws std::runtime_error when SDL cannot make the picture.
    explicit OffscreenSurface(glm::ivec2 size);

    SDL_Renderer& Renderer() override { return *m_renderer; }
    glm::ivec2 PixelSize() const override { return m_size; }
    void BeginPicture() override {}
    void EndPicture(const std::vector<SDL_Rect>& changed) override;
    std::optional<RgbaImage> ReadPixels(const SDL_Rect& area) override;

private:
    glm::ivec2 m_size;
    SurfacePtr m_surface;
    RendererPtr m_renderer;
};

}  // namespace rt

/*
 * Pairs a pixel surface in memory with the software renderer that draws into it, and reads
 * pictures back through that renderer.
 */
#include "runtime/frontend/OffscreenSurface.h"

#include <stdexcept>
#include <string>

namespace rt {

OffscreenSurface::OffscreenSurface(glm::ivec2 size) : m_size(size) {
    if (size.x <= 0 || size.y <= 0)
        throw std::runtime_error("offscreen picture size must be positive, not " +
                                 std::to_string(size.x) + "x" + std::to_string(size.y));
    m_surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!m_surface)
        throw std::runtime_error(std::string("cannot make the offscreen picture: ") +
                                 SDL_GetError());
    // The renderer draws into the surface without owning it. Members are destroyed in reverse
    // order, so the surface outlives it.
    m_renderer.reset(SDL_CreateSoftwareRenderer(m_surface.get()));
    if (!m_renderer)
        throw std::runtime_error(std::string("cannot make the software renderer: ") +
                                 SDL_GetError());
}

void OffscreenSurface::EndPicture(const std::vector<SDL_Rect>& /*changed*/) {
    // SDL may queue draw commands; the flush carries them out, so the surface holds the finished
    // picture.
    SDL_RenderFlush(m_renderer.get());
}

std::optional<RgbaImage> OffscreenSurface::ReadPixels(const SDL_Rect& area) {
    return ReadFrom(*m_renderer, area);
}

}  // namespace rt

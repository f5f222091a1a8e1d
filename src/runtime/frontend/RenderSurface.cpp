/*
 * Copies a rectangle of a renderer's picture into an RgbaImage, for surfaces to build their
 * ReadPixels on.
 */
#include "runtime/frontend/RenderSurface.h"

#include "runtime/core/Debug.h"

namespace rt {

std::optional<RgbaImage> RenderSurface::ReadFrom(SDL_Renderer& renderer, const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0)
        return std::nullopt;
    RgbaImage image{area.w, area.h, std::vector<uint8_t>(static_cast<size_t>(area.w) * area.h * 4)};
    // RGBA32 means the byte order R, G, B, A on any endianness; the pitch of area.w * 4 leaves no
    // padding between rows.
    if (SDL_RenderReadPixels(&renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             area.w * 4) != 0) {
        Debug::LogError(std::string("Reading the picture failed: ") + SDL_GetError());
        return std::nullopt;
    }
    // The picture is opaque; the renderer's alpha channel carries no meaning.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

}  // namespace rt

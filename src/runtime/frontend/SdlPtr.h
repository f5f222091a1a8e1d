/*
 * Ties each SDL handle to its own release call through one deleter, overloaded on the pointer type
 * and shared by the unique_ptr aliases.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace rt {

// Owners of SDL objects, so that each is released exactly once.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    // Destroying a renderer frees its textures too, so a TexturePtr must go before its
    // RendererPtr.
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

}  // namespace rt

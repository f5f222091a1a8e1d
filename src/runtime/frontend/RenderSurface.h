#pragma once

#include <optional>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "runtime/core/RgbaImage.h"

namespace rt {

// Where the front end draws: a window or an offscreen picture. The last
// picture is kept, so that it can be shown again and captured without
// drawing anew.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;

    virtual SDL_Renderer& Renderer() = 0;
    // The picture's size in pixels (larger than the window's size in
    // screen units on a high-DPI display).
    virtual glm::ivec2 PixelSize() const = 0;
    // Pixels per unit of the window's event coordinates.
    virtual glm::vec2 PointerScale() const { return {1.0f, 1.0f}; }

    // The renderer draws a new picture between these; EndPicture shows it.
    // `changed`: the areas drawn, outside which it is the last picture.
    virtual void BeginPicture() = 0;
    virtual void EndPicture(const std::vector<SDL_Rect>& changed) = 0;
    // Shows the last picture again (after the window was uncovered).
    virtual void ShowAgain() {}
    // Whether showing a picture waits for the display's refresh.
    virtual bool VSync() const { return false; }
    // The window's icon, where there is a window.
    virtual void SetIcon(const RgbaImage&) {}

    // A part of the last picture; none when it cannot be read.
    virtual std::optional<RgbaImage> ReadPixels(const SDL_Rect& area) = 0;

protected:
    static std::optional<RgbaImage> ReadFrom(SDL_Renderer& renderer, const SDL_Rect& area);
};

}  // namespace rt

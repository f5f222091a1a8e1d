#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <imgui.h>

namespace rt {

// Renders ImGui's draw data with an SDL renderer, as the SDL_Renderer
// backend does, but hands the plain-coloured triangles (those that sample
// only the font atlas's white pixel) to SDL without a texture, and copies
// an upright whole image with the renderer's copy call. SDL's
// software renderer fills those directly instead of blitting each one
// through a temporary surface, which makes a headless redraw several times
// cheaper; hardware renderers draw the same picture either way.
class DrawDataRenderer {
public:
    // With an `area`, only what lies in it is drawn; only the draw commands
    // (counted over all draw lists) from `first` up to `end` are drawn.
    // `origin`: the point of the picture that lands on the target's top
    // left, for a target that holds only part of it. `bounds`, where given,
    // holds for each draw command a box that all it draws lies in: a
    // command whose box misses the area is passed over without walking
    // its triangles.
    static void Render(SDL_Renderer& renderer, const ImDrawData& data,
                       const SDL_Rect* area = nullptr, size_t first = 0, size_t end = SIZE_MAX,
                       SDL_Point origin = {0, 0}, const std::vector<SDL_Rect>* bounds = nullptr);
};

}  // namespace rt

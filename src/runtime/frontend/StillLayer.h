#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "runtime/frontend/DamageTracker.h"
#include "runtime/frontend/SdlPtr.h"

namespace rt {

// A copy of the picture as its first draw commands leave it, once those
// stayed the same over two pictures running (a still background under an
// animation). A picture whose changes lie in later commands then starts
// its areas from this copy instead of drawing those commands again; the
// pixels are the same as drawing everything, in order, from the backdrop.
//
// The copy holds only the box around the areas that changed, grown when
// an animation reaches past it, so that a small animation keeps a small
// copy; changes clear of it are drawn whole.
class StillLayer {
public:
    // Draws `areas` of the picture on the renderer's current target;
    // `tracker` found them, asked with Commands() as its copied commands.
    // An area that cannot start from the copy is grown first, so that it
    // cuts none of the copy's textured triangles either.
    void Draw(SDL_Renderer& renderer, const ImDrawData& data, std::vector<SDL_Rect>& areas,
              const DamageTracker& tracker, SDL_Color backdrop);
    // The leading draw commands the copy holds; 0: no copy.
    size_t Commands() const { return m_commands; }

private:
    void Make(SDL_Renderer& renderer, const ImDrawData& data, const DamageTracker& tracker,
              size_t commands, SDL_Rect box, SDL_Color backdrop);
    bool Inside(const SDL_Rect& area) const;

    TexturePtr m_texture;
    SDL_Rect m_box{0, 0, 0, 0};
    size_t m_commands = 0;  // drawn into the copy; 0: no copy
    size_t m_lastSame = 0;
};

}  // namespace rt

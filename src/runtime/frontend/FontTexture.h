#pragma once

#include <SDL.h>
#include <imgui.h>

#include "runtime/frontend/SdlPtr.h"

namespace rt {

// The font atlas as a texture. It is filled in strips from the atlas's one
// byte a texel, so the four-byte copy of the whole atlas that ImGui would
// make is never held, and the atlas's own pixels are dropped once uploaded.
class FontTexture {
public:
    // Builds the atlas if it is not, uploads it and makes it the atlas's
    // texture. False (logged) when the renderer refused the texture.
    bool Make(SDL_Renderer& renderer, ImFontAtlas& atlas);
    // Drops the texture, for an atlas that was built again.
    void Reset(ImFontAtlas& atlas);
    bool Ready() const { return m_texture != nullptr; }

private:
    TexturePtr m_texture;
    bool m_failureLogged = false;
};

}  // namespace rt

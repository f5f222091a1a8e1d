#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "runtime/frontend/PixelRect.h"
#include "runtime/frontend/SdlPtr.h"
#include "runtime/frontend/TurnedRaster.h"

namespace rt {

// Turned sprites drawn by the CPU (TurnedRaster) into textures of their
// own, one picture per widget, where the renderer draws in software; a
// GPU turns the sprite's triangles for nothing, so there they stay.
//
// A picture is drawn again only when what it shows changed, and then into
// the widget's other texture: a changed picture is also a new texture to
// whoever compares pictures by their draw data.
class TurnedSprites {
public:
    explicit TurnedSprites(SDL_Renderer& renderer);

    bool Enabled() const { return m_enabled; }

    // Where a picture stands: its texture's texel (0, 0) lies on the screen
    // pixel `origin`, texel for pixel, and only its `bands` show anything.
    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_Point origin{0, 0};
        ImVec2 texelSize{0.0f, 0.0f};  // of a texel in texture coordinates
        const std::vector<TurnedRaster::Band>* bands = nullptr;
    };
    // The picture of `sprite` (its pixels `image`, its cells `cells`) drawn
    // through `texelToScreen`, tinted, within `clip`, for the widget `key`;
    // none when nothing of it shows or no texture could be made.
    std::optional<Placed> Draw(const void* key, const SDL_Texture* sprite, const RgbaImage& image,
                               const OpaqueCells& cells, const Affine2D& texelToScreen,
                               TurnedRaster::Tint tint, const PixelRect& clip);
    // Drops the pictures of the widgets not drawn since the last call.
    void Sweep();

private:
    struct Shown {
        const SDL_Texture* sprite = nullptr;
        Affine2D texelToScreen;
        TurnedRaster::Tint tint;
        SDL_Rect area{0, 0, 0, 0};
        bool operator==(const Shown& o) const;
    };
    struct Picture {
        TexturePtr textures[2];
        int current = 0;
        int width = 0, height = 0;  // of both textures
        std::optional<Shown> shown;
        std::vector<TurnedRaster::Band> bands;
        // The sprite's texels with the tint the last picture had.
        TurnedRaster::Texels texels;
        bool used = false;
    };
    bool Fit(Picture& picture, int width, int height);

    SDL_Renderer& m_renderer;
    bool m_enabled = false;
    std::unordered_map<const void*, Picture> m_pictures;
};

}  // namespace rt

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "runtime/frontend/PixelBand.h"
#include "runtime/frontend/RetiredTextures.h"
#include "runtime/frontend/SdlPtr.h"

namespace rt {

// Widgets drawn by the CPU into textures of their own, one picture per
// widget, where the renderer draws in software: a turned sprite or a ring
// costs a software renderer many blended triangles, and its picture only
// a few plain copies. A GPU draws those triangles for nothing, so there
// they stay (Enabled is false).
//
// A widget gets a picture only once what it shows changes between two
// pictures (an animation); a still one stays triangles and costs no
// texture. A picture is drawn again only when what it shows changed, and
// then into the widget's other texture: a changed picture is also a new
// texture to whoever compares pictures by their draw data.
class CpuPictures {
public:
    explicit CpuPictures(SDL_Renderer& renderer);

    bool Enabled() const { return m_enabled; }

    // All that a picture shows: drawn again when any of it changes.
    struct Inputs {
        const void* source = nullptr;  // a sprite's texture, or none
        std::array<float, 6> values{};
        uint32_t colour = 0;
        SDL_Rect area{0, 0, 0, 0};  // the screen pixels it may cover
        bool operator==(const Inputs& o) const;
    };
    // Draws the picture into rows of 0xAARRGGBB pixels standing on `area`
    // and gives the bands it drew; the rest of the rows stays as it was.
    using Raster = std::function<std::vector<PixelBand>(const PixelTarget& target)>;

    // Where a picture stands: its texture's texel (0, 0) lies on the screen
    // pixel `origin`, texel for pixel, and only its `bands` show anything.
    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_Point origin{0, 0};
        ImVec2 texelSize{0.0f, 0.0f};  // of a texel in texture coordinates
        const std::vector<PixelBand>* bands = nullptr;
    };
    // The picture of the widget `key`; none when it is still, when nothing
    // of it shows, or when no texture could be made.
    std::optional<Placed> Draw(const void* key, const Inputs& inputs, const Raster& raster);
    // Drops the pictures of the widgets not drawn since the last call.
    void Sweep();

    // Adds the picture to the draw list as upright quads, one per band.
    static void Add(ImDrawList& dl, const Placed& placed);

private:
    struct Picture {
        bool moving = false;  // drawn as a picture from now on
        TexturePtr textures[2];
        int current = 0;
        int width = 0, height = 0;  // of both textures
        std::optional<Inputs> shown;
        std::vector<PixelBand> bands;
        bool used = false;
    };
    // Makes texture `index` hold at least this size.
    bool Fit(Picture& picture, int index, int width, int height);

    SDL_Renderer& m_renderer;
    bool m_enabled = false;
    std::unordered_map<const void*, Picture> m_pictures;
    RetiredTextures m_retired;
};

}  // namespace rt

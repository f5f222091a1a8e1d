#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <imgui.h>

#include "runtime/core/RgbaImage.h"
#include "runtime/frontend/RetiredTextures.h"
#include "runtime/frontend/SdlPtr.h"

namespace rt {

// Upright sprites scaled and tinted once, into a texture of the size they
// are drawn at, where the renderer draws in software. There SDL scales and
// tints an image at every draw, through a buffer of the drawn size and by
// its slowest blending path; a texture drawn texel for pixel is one plain
// blended copy, and one that an area may cut exactly. A GPU scales and
// tints for nothing, so there sprites are drawn as they are (Enabled is
// false).
//
// A widget whose size or tint changes from one picture to the next (an
// animation) is left to the renderer until it holds still for a picture,
// so that no texture is made for a single picture.
class FittedSprites {
public:
    // The pixels of a sprite by its assets path, or none.
    using Loader = std::function<std::optional<RgbaImage>(const std::string& path)>;

    FittedSprites(SDL_Renderer& renderer, Loader loader);

    bool Enabled() const { return m_enabled; }

    // The sprite at `path` as the widget `key` draws it: `width` x `height`
    // pixels, tinted by the ImGui colour `tint`, to be drawn untinted at
    // its own size. Null when the widget is to be drawn the usual way: it
    // is moving, or its sprite cannot be loaded.
    SDL_Texture* Get(const void* key, const std::string& path, int width, int height, ImU32 tint);
    // The size of a texture Get gave for the picture being drawn, if it is one.
    std::optional<SDL_Point> SizeOf(const void* texture) const;
    // Ends a picture: drops the textures of the widgets not drawn in it.
    void Sweep();

    // The fitting itself, into `height` rows of `pitch` bytes of 0xAARRGGBB
    // pixels: scaled linearly, as SDL's renderer scales, and tinted as its
    // colour and alpha modulation do. False when SDL cannot scale it.
    static bool Fit(const RgbaImage& image, uint8_t* target, int pitch, int width, int height,
                    ImU32 tint);

private:
    struct Inputs {
        std::string path;
        int width = 0, height = 0;
        ImU32 tint = 0;
        bool Are(const std::string& p, int w, int h, ImU32 t) const {
            return width == w && height == h && tint == t && path == p;
        }
    };
    struct Fitted {
        Inputs inputs;
        TexturePtr texture;
        long changedAt = 0;  // the picture its inputs last changed in
        bool failed = false;
        bool used = false;
    };
    void Make(Fitted& fitted);
    void Retire(Fitted& fitted);

    SDL_Renderer& m_renderer;
    Loader m_loader;
    bool m_enabled = false;
    long m_picture = 0;
    std::unordered_map<const void*, Fitted> m_fitted;
    std::unordered_map<const void*, SDL_Point> m_sizes;
    RetiredTextures m_retired;
};

}  // namespace rt

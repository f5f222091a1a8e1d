#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "runtime/core/RgbaImage.h"
#include "runtime/frontend/OpaqueCells.h"
#include "runtime/frontend/SdlPtr.h"
#include "runtime/frontend/TurnedRaster.h"

namespace rt {

// The textures of sprites, made once per asset path for one renderer.
class SpriteCache {
public:
    // Gives the pixels of a sprite by its assets path, or none.
    using Loader = std::function<std::optional<RgbaImage>(const std::string& path)>;

    explicit SpriteCache(SDL_Renderer& renderer) : m_renderer(renderer) {}

    // Null when the sprite cannot be loaded; that is logged once per path
    // and the widget draws as its plain colour.
    SDL_Texture* Get(const std::string& path);
    // What a turned sprite is drawn from: the visible cells of a sprite that
    // Get gives a texture, and its pixels; none otherwise.
    struct Turning {
        OpaqueCells cells;
        RgbaImage pixels;
        // The pixels as the last tint asked for made them.
        const TurnedRaster::Texels& TintedBy(TurnedRaster::Tint tint);

    private:
        TurnedRaster::Texels m_tinted;
        std::optional<TurnedRaster::Tint> m_tint;
    };
    Turning* Turned(const std::string& path);

    // Where the pixels come from; by default rt::Resources' sprites.
    static void SetLoader(Loader loader);
    // The pixels of a sprite from there, or none.
    static std::optional<RgbaImage> Pixels(const std::string& path);

private:
    SDL_Renderer& m_renderer;
    std::map<std::string, TexturePtr> m_textures;
    std::map<std::string, Turning> m_turning;
};

}  // namespace rt

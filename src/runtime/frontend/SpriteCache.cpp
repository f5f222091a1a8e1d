#include "runtime/frontend/SpriteCache.h"

#include "runtime/core/Debug.h"
#include "runtime/core/Sprite.h"
#include "runtime/platform/Resources.h"

namespace rt {

namespace {
SpriteCache::Loader& CurrentLoader() {
    static SpriteCache::Loader loader = [](const std::string& path) -> std::optional<RgbaImage> {
        // Resources logs a sprite it cannot load. The texture keeps the
        // picture, so the decoded one is not kept beside it: read for this
        // alone, it is moved out, and copied only from a sprite others keep.
        std::shared_ptr<Sprite> sprite = Resources::Read<Sprite>(path);
        if (!sprite)
            return std::nullopt;
        return sprite.use_count() == 1 ? sprite->TakeImage() : sprite->Image();
    };
    return loader;
}
}  // namespace

const TurnedRaster::Texels& SpriteCache::Turning::TintedBy(TurnedRaster::Tint tint) {
    if (!m_tint || !(*m_tint == tint)) {
        m_tinted = TurnedRaster::Tinted(pixels, tint);
        m_tint = tint;
    }
    return m_tinted;
}

SpriteCache::Turning* SpriteCache::Turned(const std::string& path) {
    if (!Get(path))
        return nullptr;
    // Found on the first turned draw, not at load: most sprites never turn,
    // and finding the cells reads every pixel.
    auto [found, added] = m_turning.try_emplace(path);
    if (added)
        if (std::optional<RgbaImage> image = Pixels(path)) {
            found->second.cells = OpaqueCells(*image);
            found->second.pixels = std::move(*image);
        }
    return &found->second;
}

void SpriteCache::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

std::optional<RgbaImage> SpriteCache::Pixels(const std::string& path) {
    return CurrentLoader() ? CurrentLoader()(path) : std::nullopt;
}

SDL_Texture* SpriteCache::Get(const std::string& path) {
    if (auto found = m_textures.find(path); found != m_textures.end())
        return found->second.get();
    TexturePtr& texture = m_textures[path];
    std::optional<RgbaImage> image = Pixels(path);
    if (!image || image->width <= 0 || image->height <= 0) {
        Debug::LogError("Sprite '" + path + "' could not be loaded; drawing its colour instead");
        return nullptr;
    }
    texture.reset(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    image->width, image->height));
    if (!texture ||
        SDL_UpdateTexture(texture.get(), nullptr, image->pixels.data(), image->width * 4) != 0) {
        Debug::LogError("Sprite '" + path + "': no texture (" + SDL_GetError() + ")");
        texture.reset();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture.get();
}

}  // namespace rt

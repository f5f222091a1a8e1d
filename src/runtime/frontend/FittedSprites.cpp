#include "runtime/frontend/FittedSprites.h"

#include <utility>

#include "runtime/core/Debug.h"

namespace rt {

FittedSprites::FittedSprites(SDL_Renderer& renderer, Loader loader)
    : m_renderer(renderer), m_loader(std::move(loader)) {
    SDL_RendererInfo info{};
    m_enabled = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Texture* FittedSprites::Get(const void* key, const std::string& path, int width, int height,
                                ImU32 tint) {
    if (!m_enabled || width <= 0 || height <= 0)
        return nullptr;
    auto [found, added] = m_fitted.try_emplace(key);
    Fitted& fitted = found->second;
    fitted.used = true;
    Inputs inputs{path, width, height, tint};
    if (!added && fitted.inputs == inputs) {
        // Held still since it last moved: fitted now.
        if (!fitted.texture && !fitted.failed && fitted.changedAt < m_picture)
            Make(fitted);
        return fitted.texture.get();
    }
    const bool moving = !added && fitted.changedAt == m_picture - 1;
    Retire(fitted);
    fitted.inputs = std::move(inputs);
    fitted.changedAt = m_picture;
    fitted.failed = false;
    if (!moving)
        Make(fitted);
    return fitted.texture.get();
}

void FittedSprites::Make(Fitted& fitted) {
    const Inputs& in = fitted.inputs;
    std::optional<RgbaImage> image = m_loader ? m_loader(in.path) : std::nullopt;
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4) {
        // The usual way logs what is wrong with the sprite.
        fitted.failed = true;
        return;
    }
    const std::vector<uint32_t> pixels = Fit(*image, in.width, in.height, in.tint);
    TexturePtr texture(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, in.width, in.height));
    if (pixels.empty() || !texture ||
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), in.width * 4) != 0) {
        Debug::LogError("Sprite '" + in.path + "' drawn unfitted: " + SDL_GetError());
        fitted.failed = true;
        return;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    m_sizes[texture.get()] = {in.width, in.height};
    fitted.texture = std::move(texture);
}

void FittedSprites::Retire(Fitted& fitted) {
    if (!fitted.texture)
        return;
    m_sizes.erase(fitted.texture.get());
    m_retiring.push_back(std::move(fitted.texture));
}

std::optional<SDL_Point> FittedSprites::SizeOf(const void* texture) const {
    auto found = m_sizes.find(texture);
    if (found == m_sizes.end())
        return std::nullopt;
    return found->second;
}

void FittedSprites::Sweep() {
    m_retired = std::exchange(m_retiring, {});
    for (auto it = m_fitted.begin(); it != m_fitted.end();) {
        if (!it->second.used) {
            Retire(it->second);
            it = m_fitted.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
    ++m_picture;
}

std::vector<uint32_t> FittedSprites::Fit(const RgbaImage& image, int width, int height,
                                         ImU32 tint) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0)
        return {};
    std::vector<uint8_t> scaled;
    const uint8_t* rgba = image.pixels.data();
    if (width != image.width || height != image.height) {
        scaled.resize(static_cast<size_t>(width) * height * 4);
        SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32,
            image.width * 4, SDL_PIXELFORMAT_RGBA32));
        SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGBA32));
        if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
            return {};
        rgba = scaled.data();
    }
    const uint32_t r = tint & 0xFF, g = (tint >> 8) & 0xFF, b = (tint >> 16) & 0xFF, a = tint >> 24;
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < argb.size(); ++i, rgba += 4)
        argb[i] = (rgba[3] * a / 255) << 24 | (rgba[0] * r / 255) << 16 | (rgba[1] * g / 255) << 8 |
                  (rgba[2] * b / 255);
    return argb;
}

}  // namespace rt

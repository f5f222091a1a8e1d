/*
 * Keeps a texture for each widget key with its sprite already scaled and tinted, for software
 * renderers only. Get compares the widget's inputs with the stored ones, then returns the texture,
 * has Make build it through the loader and Fit, or returns null while the inputs keep changing.
 * Sweep has to follow each picture, because it advances the picture number that Get measures
 * movement by and drops entries left unused.
 */
#include "runtime/frontend/FittedSprites.h"

#include <utility>
#include <vector>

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
    // A failed fitting is not tried again while the entry lives and its inputs stay the same, so a
    // broken sprite is not loaded at every picture.
    if (!added && fitted.inputs.Are(path, width, height, tint)) {
        // Held still since it last moved: fitted now.
        if (!fitted.texture && !fitted.failed && fitted.changedAt < m_picture)
            Make(fitted);
        return fitted.texture.get();
    }
    // Moving means changed in the last picture and again in this one. With changes in pictures 4
    // and 5, picture 5 gets no texture; unchanged in 6, 5 < 6 holds above and it is made. A new
    // widget, or one that changes after holding still, is fitted at once.
    const bool moving = !added && fitted.changedAt == m_picture - 1;
    Retire(fitted);
    fitted.inputs = {path, width, height, tint};
    fitted.changedAt = m_picture;
    fitted.failed = false;
    if (!moving)
        Make(fitted);
    return fitted.texture.get();
}

void FittedSprites::Make(Fitted& fitted) {
    const Inputs& in = fitted.inputs;
    std::optional<RgbaImage> image = m_loader ? m_loader(in.path) : std::nullopt;
    // Tint and the stretch read width x height x 4 bytes without a check of their own, so the
    // count must match: 24 for 2 x 3.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4) {
        // The usual way logs what is wrong with the sprite.
        fitted.failed = true;
        return;
    }
    // Streaming, so that the fitting is written straight into the texture's
    // own pixels: no buffer of the drawn size is made beside it.
    TexturePtr texture(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, in.width, in.height));
    void* pixels = nullptr;
    int pitch = 0;
    bool done = texture && SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0;
    if (done) {
        done = Fit(*image, static_cast<uint8_t*>(pixels), pitch, in.width, in.height, in.tint);
        SDL_UnlockTexture(texture.get());
    }
    if (!done) {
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
    // The size is erased before the move gives the pointer away, so SizeOf does not answer for a
    // retired texture.
    m_sizes.erase(fitted.texture.get());
    m_retired.Add(std::move(fitted.texture));
}

std::optional<SDL_Point> FittedSprites::SizeOf(const void* texture) const {
    auto found = m_sizes.find(texture);
    if (found == m_sizes.end())
        return std::nullopt;
    return found->second;
}

void FittedSprites::Sweep() {
    m_retired.PictureMade();
    for (auto it = m_fitted.begin(); it != m_fitted.end();) {
        if (!it->second.used) {
            Retire(it->second);
            it = m_fitted.erase(it);
            continue;
        }
        // Cleared for the next picture: unless Get marks the entry again, the next Sweep drops it.
        it->second.used = false;
        ++it;
    }
    ++m_picture;
}

namespace {
// RGBA rows into tinted 0xAARRGGBB ones, as SDL's colour and alpha
// modulation tint.
void Tint(const uint8_t* rgba, int rgbaPitch, uint8_t* target, int pitch, int width, int height,
          ImU32 tint) {
    const uint32_t r = tint & 0xFF, g = (tint >> 8) & 0xFF, b = (tint >> 16) & 0xFF, a = tint >> 24;
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = rgba + static_cast<size_t>(y) * rgbaPitch;
        auto* argb = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * pitch);
        // No product exceeds 255 x 255, so each result fits its byte: 128 tinted by 128 gives
        // 16384 / 255 = 64. A pixel is read whole before it is written, which lets Fit tint the
        // target in place.
        for (int x = 0; x < width; ++x, from += 4)
            argb[x] = (from[3] * a / 255) << 24 | (from[0] * r / 255) << 16 |
                      (from[1] * g / 255) << 8 | (from[2] * b / 255);
    }
}
}  // namespace

bool FittedSprites::Fit(const RgbaImage& image, uint8_t* target, int pitch, int width, int height,
                        ImU32 tint) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0 || pitch < width * 4)
        return false;
    if (width == image.width && height == image.height) {
        Tint(image.pixels.data(), image.width * 4, target, pitch, width, height, tint);
        return true;
    }
    // Tinted where it has the fewer pixels: before it is scaled when it is
    // enlarged, after when it is shrunk. Scaling is linear, so the two
    // orders differ by rounding.
    const bool enlarged =
        static_cast<long>(image.width) * image.height < static_cast<long>(width) * height;
    // Declared before the surfaces, which only borrow these pixels, so that it outlives them.
    std::vector<uint8_t> tinted;
    if (enlarged) {
        tinted.resize(image.pixels.size());
        Tint(image.pixels.data(), image.width * 4, tinted.data(), image.width * 4, image.width,
             image.height, tint);
    }
    // Both surfaces share a format because the stretch does not convert. When shrinking, the
    // target holds RGBA bytes for a while, until the Tint at the end rewrites them as 0xAARRGGBB.
    const uint32_t format = enlarged ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    SurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(target, width, height, 32, pitch, format));
    SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(
        enlarged ? tinted.data() : const_cast<uint8_t*>(image.pixels.data()), image.width,
        image.height, 32, image.width * 4, format));
    if (!to || !from || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0)
        return false;
    if (!enlarged)
        Tint(target, pitch, target, pitch, width, height, tint);
    return true;
}

}  // namespace rt

/*
 * Keeps two streaming textures per widget key and redraws a picture on the CPU when its sprite,
 * map, tint or area differs from the last one shown. Draw works out the visible area, lets Fit
 * provide textures large enough, fills the one not on show and remembers what it now holds. An
 * unchanged request goes straight to the stored texture and bands. Draw marks each picture as
 * used, and Sweep erases the unmarked ones and clears the marks, so Sweep belongs after a frame's
 * draws.
 */
#include "runtime/frontend/TurnedSprites.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Debug.h"

namespace rt {

namespace {
constexpr int kSizeStep = 64;  // textures grow in steps, not with every angle

// Rounds up to a multiple of the step: 64 stays 64, 65 becomes 128.
int RoundUp(int size) {
    return (size + kSizeStep - 1) / kSizeStep * kSizeStep;
}

// The whole pixels the sprite's quad touches, within the clip.
SDL_Rect Area(const Affine2D& texelToScreen, const RgbaImage& image, const PixelRect& clip) {
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const glm::vec2 corners[4] = {texelToScreen.Apply({0.0f, 0.0f}), texelToScreen.Apply({w, 0.0f}),
                                  texelToScreen.Apply({w, h}), texelToScreen.Apply({0.0f, h})};
    // The box around all four turned corners, since any of them may be the outermost. Edges from
    // 10.3 to 20.2 give x0 = 10 and x1 = 21, a width of 11; a clip that misses the box gives 0,
    // not a negative size.
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    const int x0 = static_cast<int>(std::floor(std::max(low.x, clip.x)));
    const int y0 = static_cast<int>(std::floor(std::max(low.y, clip.y)));
    const int x1 = static_cast<int>(std::ceil(std::min(high.x, clip.x + clip.width)));
    const int y1 = static_cast<int>(std::ceil(std::min(high.y, clip.y + clip.height)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

// Compares the floats exactly, so the smallest move counts as a change. The area is compared too,
// because the clip can change while the map stands still.
bool TurnedSprites::Shown::operator==(const Shown& o) const {
    const Affine2D &m = texelToScreen, &n = o.texelToScreen;
    return sprite == o.sprite && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d &&
           m.tx == n.tx && m.ty == n.ty && tint == o.tint && SDL_RectEquals(&area, &o.area);
}

TurnedSprites::TurnedSprites(SDL_Renderer& renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    m_enabled = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool TurnedSprites::Fit(Picture& picture, int width, int height) {
    if (width <= picture.width && height <= picture.height && picture.textures[0] &&
        picture.textures[1])
        return true;
    // Neither side shrinks when the other grows: 100x40 asked of a 64x128 picture makes 128x128.
    width = RoundUp(std::max(width, picture.width));
    height = RoundUp(std::max(height, picture.height));
    // Forgets the old contents along with the textures; with `shown` empty, Draw must fill the new
    // ones.
    picture = Picture{};
    for (TexturePtr& texture : picture.textures) {
        texture.reset(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, width, height));
        if (!texture) {
            Debug::LogError(std::string("No texture for a turned sprite (") + SDL_GetError() + ")");
            picture = Picture{};
            return false;
        }
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    picture.width = width;
    picture.height = height;
    return true;
}

std::optional<TurnedSprites::Placed> TurnedSprites::Draw(
    const void* key, const SDL_Texture* sprite, const RgbaImage& image, const OpaqueCells& cells,
    const Affine2D& texelToScreen, TurnedRaster::Tint tint, const PixelRect& clip) {
    const Shown wanted{sprite, texelToScreen, tint, Area(texelToScreen, image, clip)};
    if (wanted.area.w <= 0 || wanted.area.h <= 0)
        return std::nullopt;
    Picture& picture = m_pictures[key];
    picture.used = true;
    if (!picture.shown || !(*picture.shown == wanted)) {
        if (!Fit(picture, wanted.area.w, wanted.area.h))
            return std::nullopt;
        // Fit may have replaced the whole picture and its mark with it; unmarked, it would go at
        // the next Sweep.
        picture.used = true;
        const int next = picture.shown ? 1 - picture.current : picture.current;
        SDL_Texture* texture = picture.textures[next].get();
        const SDL_Rect part{0, 0, wanted.area.w, wanted.area.h};
        void* pixels = nullptr;
        int pitch = 0;
        // A failed lock leaves `shown` and `current` alone, so the next call tries again.
        if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0)
            return std::nullopt;
        TurnedRaster::Target target{static_cast<uint32_t*>(pixels),
                                    pitch / static_cast<int>(sizeof(uint32_t)),
                                    wanted.area.x,
                                    wanted.area.y,
                                    wanted.area.w,
                                    wanted.area.h};
        // `shown` still describes the previous picture here, so a sprite that merely turns keeps
        // its tinted texels.
        if (!picture.shown || picture.shown->sprite != sprite || !(picture.shown->tint == tint))
            picture.texels = TurnedRaster::Tinted(image, tint);
        picture.bands = TurnedRaster::Draw(picture.texels, cells, texelToScreen, target);
        SDL_UnlockTexture(texture);
        picture.current = next;
        picture.shown = wanted;
    }
    if (picture.bands.empty())
        return std::nullopt;
    // `bands` points into the stored picture: it holds until this key is drawn anew or swept.
    return Placed{
        picture.textures[picture.current].get(),
        {wanted.area.x, wanted.area.y},
        ImVec2(1.0f / static_cast<float>(picture.width), 1.0f / static_cast<float>(picture.height)),
        &picture.bands};
}

void TurnedSprites::Sweep() {
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!it->second.used) {
            it = m_pictures.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

}  // namespace rt

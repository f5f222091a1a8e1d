/*
 * Keeps a small cache of CPU-drawn pictures, keyed by widget, each with two streaming textures
 * used in turn. Draw decides whether a widget has begun to change, rasterises it when its inputs
 * differ from those shown, and returns a Placed that Add turns into quads. Sweep ends a round of
 * Draw calls: it drops the entries that no Draw has touched since the Sweep before.
 */
#include "runtime/frontend/CpuPictures.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Debug.h"

namespace rt {

namespace {
constexpr int kSizeStep = 64;  // textures grow in steps, not with every frame

// Up to the next multiple of the step: 1 and 64 give 64, 65 gives 128.
int RoundUp(int size) {
    return (size + kSizeStep - 1) / kSizeStep * kSizeStep;
}
}  // namespace

bool CpuPictures::Inputs::operator==(const Inputs& o) const {
    return source == o.source && values == o.values && colour == o.colour &&
           SDL_RectEquals(&area, &o.area);
}

CpuPictures::CpuPictures(SDL_Renderer& renderer) : m_renderer(renderer) {
    SDL_RendererInfo info{};
    // If the renderer cannot be asked, pictures stay disabled.
    m_enabled = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool CpuPictures::Fit(Picture& picture, int index, int width, int height) {
    // Both textures share one recorded size, so growing either retires both; the other is made
    // again when its turn comes. Neither side ever shrinks.
    if (width > picture.width || height > picture.height) {
        for (TexturePtr& texture : picture.textures)
            m_retired.Add(std::move(texture));
        picture.width = RoundUp(std::max(width, picture.width));
        picture.height = RoundUp(std::max(height, picture.height));
    }
    TexturePtr& texture = picture.textures[index];
    if (texture)
        return true;
    texture.reset(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, picture.width, picture.height));
    if (!texture) {
        Debug::LogError(std::string("No texture for a widget's picture (") + SDL_GetError() + ")");
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return true;
}

std::optional<CpuPictures::Placed> CpuPictures::Draw(const void* key, const Inputs& inputs,
                                                     const Raster& raster) {
    const SDL_Rect& area = inputs.area;
    if (area.w <= 0 || area.h <= 0)
        return std::nullopt;
    Picture& picture = m_pictures[key];
    picture.used = true;
    if (!picture.moving) {
        // A widget's first call only records its inputs. A later call with other inputs makes it
        // moving, which it then stays until Sweep drops it.
        const bool changed = picture.shown && !(*picture.shown == inputs);
        picture.shown = inputs;
        if (!changed)
            return std::nullopt;
        picture.moving = true;
        // With nothing recorded as shown, the comparison below fails and the first picture is
        // drawn in this same call.
        picture.shown.reset();
    }
    if (!picture.shown || !(*picture.shown == inputs)) {
        // The other texture is taken only when the current one holds a valid picture; after a
        // failure the current one is used again.
        const int next = picture.shown ? 1 - picture.current : picture.current;
        if (!Fit(picture, next, area.w, area.h)) {
            // Forgetting the inputs makes the next call try again instead of handing out a texture
            // that may be gone.
            picture.shown.reset();
            return std::nullopt;
        }
        SDL_Texture* texture = picture.textures[next].get();
        const SDL_Rect part{0, 0, area.w, area.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) {
            picture.shown.reset();
            return std::nullopt;
        }
        // SDL gives the pitch in bytes and the raster wants it in pixels: 512 bytes are 128 pixels
        // a row.
        picture.bands =
            raster({static_cast<uint32_t*>(pixels), pitch / static_cast<int>(sizeof(uint32_t)),
                    area.x, area.y, area.w, area.h});
        SDL_UnlockTexture(texture);
        picture.current = next;
        picture.shown = inputs;
    }
    // The inputs stay recorded, so an empty picture is not rasterised again until they change.
    if (picture.bands.empty())
        return std::nullopt;
    // The bands are pointed to, not copied: they hold until the next Draw that redraws this widget
    // or the Sweep that drops it.
    return Placed{
        picture.textures[picture.current].get(),
        {area.x, area.y},
        ImVec2(1.0f / static_cast<float>(picture.width), 1.0f / static_cast<float>(picture.height)),
        &picture.bands};
}

void CpuPictures::Sweep() {
    m_retired.PictureMade();
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!it->second.used) {
            it = m_pictures.erase(it);
            continue;
        }
        // Cleared for the next round, in which one Draw is enough to keep the entry.
        it->second.used = false;
        ++it;
    }
}

void CpuPictures::Add(ImDrawList& dl, const Placed& placed) {
    dl.PushTextureID(placed.texture);
    // The texture may be larger than the area, so coordinates are scaled by its full size: 32
    // pixels right of the origin in a 128 wide texture gives 0.25.
    const auto uv = [&](float x, float y) {
        return ImVec2((x - static_cast<float>(placed.origin.x)) * placed.texelSize.x,
                      (y - static_cast<float>(placed.origin.y)) * placed.texelSize.y);
    };
    for (const PixelBand& band : *placed.bands) {
        const float x = static_cast<float>(band.x), y = static_cast<float>(band.y);
        const float right = x + static_cast<float>(band.width);
        const float bottom = y + static_cast<float>(band.height);
        dl.PrimReserve(6, 4);
        dl.PrimRectUV(ImVec2(x, y), ImVec2(right, bottom), uv(x, y), uv(right, bottom),
                      IM_COL32_WHITE);
    }
    dl.PopTextureID();
}

}  // namespace rt

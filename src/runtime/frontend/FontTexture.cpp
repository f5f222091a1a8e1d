/*
 * Turns the atlas's coverage bytes into an SDL texture, widening them to four bytes a texel in one
 * reused strip buffer. Make publishes the texture to the atlas only after the upload loop, and
 * Reset withdraws it when the atlas is rebuilt.
 */
#include "runtime/frontend/FontTexture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Debug.h"

namespace rt {

namespace {
constexpr int kStripRows = 32;
}  // namespace

bool FontTexture::Make(SDL_Renderer& renderer, ImFontAtlas& atlas) {
    unsigned char* alpha = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    TexturePtr texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture || !alpha) {
        // Asked again every picture: said once.
        if (!std::exchange(m_failureLogged, true))
            Debug::LogError(std::string("Text cannot be drawn: no font texture (") +
                            SDL_GetError() + ")");
        return false;
    }
    // A success rearms the log, so a later failure is reported again.
    m_failureLogged = false;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // White texels whose alpha is the glyph's coverage, as ImGui's own
    // four-byte atlas has them.
    std::vector<uint32_t> strip(static_cast<size_t>(width) * kStripRows);
    for (int top = 0; top < height; top += kStripRows) {
        // The last strip may be shorter: a height of 100 gives strips of 32, 32, 32 and 4 rows.
        int rows = std::min(kStripRows, height - top);
        const unsigned char* source = alpha + static_cast<size_t>(top) * width;
        for (size_t i = 0; i < static_cast<size_t>(rows) * width; ++i)
            strip[i] = IM_COL32(255, 255, 255, source[i]);
        SDL_Rect area{0, top, width, rows};
        SDL_UpdateTexture(texture.get(), &area, strip.data(), width * 4);
    }
    atlas.SetTexID(texture.get());
    atlas.ClearTexData();
    // Moving the handle keeps the pointer the atlas was just given; a previous texture is freed
    // only now, when the atlas no longer names it.
    m_texture = std::move(texture);
    return true;
}

void FontTexture::Reset(ImFontAtlas& atlas) {
    // Cleared before the texture is freed, so the atlas does not name a destroyed one.
    atlas.SetTexID(nullptr);
    m_texture.reset();
}

}  // namespace rt

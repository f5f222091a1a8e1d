#include "runtime/frontend/StillLayer.h"

#include <utility>

#include "runtime/frontend/DrawDataRenderer.h"

namespace rt {

namespace {
void Fill(SDL_Renderer& renderer, const SDL_Rect* area, SDL_Color colour) {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer, area);
}
}  // namespace

void StillLayer::Draw(SDL_Renderer& renderer, const ImDrawData& data,
                      const std::vector<SDL_Rect>& areas, size_t sameCommands, SDL_Color backdrop) {
    glm::ivec2 size{static_cast<int>(data.DisplaySize.x), static_cast<int>(data.DisplaySize.y)};
    size_t lastSame = std::exchange(m_lastSame, sameCommands);
    if (m_commands > 0 && sameCommands >= m_commands && size == m_size) {
        for (const SDL_Rect& area : areas) {
            SDL_RenderSetClipRect(&renderer, nullptr);
            SDL_RenderCopy(&renderer, m_texture.get(), &area, &area);
            DrawDataRenderer::Render(renderer, data, &area, m_commands);
        }
        return;
    }
    m_commands = 0;
    for (const SDL_Rect& area : areas) {
        Fill(renderer, &area, backdrop);
        DrawDataRenderer::Render(renderer, data, &area);
    }
    if (sameCommands > 0 && sameCommands == lastSame)
        Make(renderer, data, sameCommands, backdrop);
}

void StillLayer::Make(SDL_Renderer& renderer, const ImDrawData& data, size_t commands,
                      SDL_Color backdrop) {
    glm::ivec2 size{static_cast<int>(data.DisplaySize.x), static_cast<int>(data.DisplaySize.y)};
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!m_texture || size != m_size) {
        m_texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        m_size = size;
        if (!m_texture)
            return;
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    if (SDL_SetRenderTarget(&renderer, m_texture.get()) != 0)
        return;
    Fill(renderer, nullptr, backdrop);
    DrawDataRenderer::Render(renderer, data, nullptr, 0, commands);
    SDL_SetRenderTarget(&renderer, target);
    m_commands = commands;
}

}  // namespace rt

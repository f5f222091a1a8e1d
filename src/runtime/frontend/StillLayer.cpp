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

bool StillLayer::Inside(const SDL_Rect& area) const {
    SDL_Rect common;
    return SDL_IntersectRect(&area, &m_box, &common) && SDL_RectEquals(&common, &area);
}

void StillLayer::Draw(SDL_Renderer& renderer, const ImDrawData& data, std::vector<SDL_Rect>& areas,
                      const DamageTracker& tracker, SDL_Color backdrop) {
    const size_t sameCommands = tracker.SameCommands();
    // The areas were grown only around the commands after these.
    const size_t copied = m_commands;
    size_t lastSame = std::exchange(m_lastSame, sameCommands);
    // A new picture size always comes with no same commands, so this drops the copy then too.
    if (sameCommands < m_commands)
        m_commands = 0;
    // Still over two pictures: the copy is made, or grown around an area
    // the animation reached past it, before this picture draws from it.
    // Areas clear of the copy (other changes) are drawn whole instead.
    if (sameCommands > 0 && sameCommands == lastSame) {
        SDL_Rect box = m_commands > 0 ? m_box : SDL_Rect{0, 0, 0, 0};
        bool grows = false;
        for (const SDL_Rect& area : areas)
            if (m_commands == 0 || (SDL_HasIntersection(&area, &m_box) && !Inside(area))) {
                SDL_UnionRect(&box, &area, &box);
                grows = true;
            }
        if (grows)
            Make(renderer, data, tracker, sameCommands, box, backdrop);
    }
    const std::vector<SDL_Rect> bounds = tracker.CommandBounds();
    for (SDL_Rect& area : areas) {
        if (m_commands > 0 && Inside(area)) {
            SDL_Rect source{area.x - m_box.x, area.y - m_box.y, area.w, area.h};
            SDL_RenderSetClipRect(&renderer, nullptr);
            SDL_RenderCopy(&renderer, m_texture.get(), &source, &area);
            DrawDataRenderer::Render(renderer, data, &area, m_commands, SIZE_MAX, {0, 0}, &bounds);
        } else {
            area = tracker.Whole(area, 0, copied);
            Fill(renderer, &area, backdrop);
            DrawDataRenderer::Render(renderer, data, &area, 0, SIZE_MAX, {0, 0}, &bounds);
        }
    }
}

void StillLayer::Make(SDL_Renderer& renderer, const ImDrawData& data, const DamageTracker& tracker,
                      size_t commands, SDL_Rect box, SDL_Color backdrop) {
    m_commands = 0;
    // Its textured triangles uncut, so that areas need not hold them whole.
    box = tracker.Whole(box, 0, commands);
    if (box.w <= 0 || box.h <= 0)
        return;
    if (!m_texture || box.w != m_box.w || box.h != m_box.h) {
        m_texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, box.w, box.h));
        if (!m_texture)
            return;
        SDL_SetTextureBlendMode(m_texture.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    if (SDL_SetRenderTarget(&renderer, m_texture.get()) != 0)
        return;
    Fill(renderer, nullptr, backdrop);
    DrawDataRenderer::Render(renderer, data, nullptr, 0, commands, {box.x, box.y});
    SDL_SetRenderTarget(&renderer, target);
    m_box = box;
    m_commands = commands;
}

}  // namespace rt

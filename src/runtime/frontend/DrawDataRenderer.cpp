#include "runtime/frontend/DrawDataRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

namespace {
bool Plain(const ImDrawVert* vertices, const ImDrawIdx* indices, unsigned first, ImVec2 white) {
    for (unsigned i = first; i < first + 3; ++i) {
        const ImVec2& uv = vertices[indices[i]].uv;
        if (uv.x != white.x || uv.y != white.y)
            return false;
    }
    return true;
}

// Two triangles of one colour covering an axis-aligned rectangle, as ImGui
// writes a plain filled rectangle.
bool Rectangle(const ImDrawVert* v, const ImDrawIdx* idx, unsigned t, unsigned count,
               SDL_FRect* rect) {
    if (t + 6 > count)
        return false;
    ImDrawIdx a = idx[t];
    if (idx[t + 1] != a + 1 || idx[t + 2] != a + 2 || idx[t + 3] != a || idx[t + 4] != a + 2 ||
        idx[t + 5] != a + 3)
        return false;
    const ImDrawVert &p0 = v[a], &p1 = v[a + 1], &p2 = v[a + 2], &p3 = v[a + 3];
    if (p0.pos.y != p1.pos.y || p1.pos.x != p2.pos.x || p2.pos.y != p3.pos.y ||
        p3.pos.x != p0.pos.x)
        return false;
    if (p0.col != p1.col || p0.col != p2.col || p0.col != p3.col)
        return false;
    *rect = {std::min(p0.pos.x, p2.pos.x), std::min(p0.pos.y, p2.pos.y),
             std::abs(p2.pos.x - p0.pos.x), std::abs(p2.pos.y - p0.pos.y)};
    return true;
}

// Two triangles drawing a whole texture upright into an axis-aligned
// rectangle of one colour, as ImGui writes an image.
bool WholeImage(const ImDrawVert* v, const ImDrawIdx* idx, unsigned count, SDL_FRect* rect) {
    if (count != 6 || !Rectangle(v, idx, 0, count, rect))
        return false;
    const ImDrawVert &p0 = v[idx[0]], &p2 = v[idx[2]];
    const ImDrawVert &p1 = v[idx[1]], &p3 = v[idx[5]];
    return p0.pos.x < p2.pos.x && p0.pos.y < p2.pos.y && p0.uv.x == 0.0f && p0.uv.y == 0.0f &&
           p1.uv.x == 1.0f && p1.uv.y == 0.0f && p2.uv.x == 1.0f && p2.uv.y == 1.0f &&
           p3.uv.x == 0.0f && p3.uv.y == 1.0f;
}

bool Whole(float value) {
    return std::abs(value - std::round(value)) < 1e-3f;
}

// Two triangles, from index `t`, drawing part of a texture upright onto
// whole pixels, texel for pixel; `source` is that part.
bool TexelForPixel(const ImDrawVert* v, const ImDrawIdx* idx, unsigned t, unsigned count, int width,
                   int height, SDL_Rect* source, SDL_FRect* rect) {
    if (!Rectangle(v, idx, t, count, rect))
        return false;
    const ImDrawVert &p0 = v[idx[t]], &p2 = v[idx[t + 2]];
    if (!(p0.pos.x < p2.pos.x && p0.pos.y < p2.pos.y))
        return false;
    const float x0 = p0.uv.x * static_cast<float>(width), y0 = p0.uv.y * static_cast<float>(height);
    const float x1 = p2.uv.x * static_cast<float>(width), y1 = p2.uv.y * static_cast<float>(height);
    if (!Whole(x0) || !Whole(y0) || !Whole(x1) || !Whole(y1) || !Whole(rect->x) ||
        !Whole(rect->y) || !Whole(rect->w) || !Whole(rect->h))
        return false;
    *source = {static_cast<int>(std::round(x0)), static_cast<int>(std::round(y0)),
               static_cast<int>(std::round(x1 - x0)), static_cast<int>(std::round(y1 - y0))};
    return source->w == static_cast<int>(std::round(rect->w)) &&
           source->h == static_cast<int>(std::round(rect->h));
}

// Whether the command is all such parts of its texture, as a turned
// sprite drawn by the CPU is; they are copied.
bool CopyParts(SDL_Renderer& renderer, SDL_Texture& texture, const ImDrawVert* v,
               const ImDrawIdx* idx, unsigned count) {
    int width = 0, height = 0;
    if (count == 0 || count % 6 != 0 ||
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0)
        return false;
    static thread_local std::vector<std::pair<SDL_Rect, SDL_FRect>> parts;
    parts.clear();
    for (unsigned t = 0; t < count; t += 6) {
        SDL_Rect source;
        SDL_FRect rect;
        if (v[idx[t]].col != v[idx[0]].col ||
            !TexelForPixel(v, idx, t, count, width, height, &source, &rect))
            return false;
        parts.emplace_back(source, rect);
    }
    const ImU32 col = v[idx[0]].col;
    SDL_SetTextureColorMod(&texture, col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF);
    SDL_SetTextureAlphaMod(&texture, (col >> 24) & 0xFF);
    for (const auto& [source, rect] : parts)
        SDL_RenderCopyF(&renderer, &texture, &source, &rect);
    SDL_SetTextureColorMod(&texture, 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(&texture, 0xFF);
    return true;
}

// A copy is the renderer's own path for an image, far cheaper in software
// than the same two triangles.
void Copy(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_Rect* source,
          const SDL_FRect& rect, ImU32 col) {
    SDL_SetTextureColorMod(&texture, col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF);
    SDL_SetTextureAlphaMod(&texture, (col >> 24) & 0xFF);
    SDL_RenderCopyF(&renderer, &texture, source, &rect);
    // Triangles of the same texture take their colour from the vertices.
    SDL_SetTextureColorMod(&texture, 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(&texture, 0xFF);
}

void Fill(SDL_Renderer& renderer, const SDL_FRect& rect, ImU32 col) {
    // An opaque fill needs no blending, which is SDL's fast path.
    bool opaque = (col >> 24) == 0xFF;
    SDL_SetRenderDrawBlendMode(&renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF,
                           (col >> 24) & 0xFF);
    SDL_RenderFillRectF(&renderer, &rect);
}

// Whether the triangle may draw a pixel of the clip rectangle; a pixel of
// margin keeps the test clear of the rasteriser's rounding.
bool Reaches(const ImDrawVert* vertices, const ImDrawIdx* indices, const SDL_Rect& clip) {
    const ImVec2 &a = vertices[indices[0]].pos, &b = vertices[indices[1]].pos,
                 &c = vertices[indices[2]].pos;
    const float x0 = static_cast<float>(clip.x - 1), y0 = static_cast<float>(clip.y - 1);
    const float x1 = static_cast<float>(clip.x + clip.w + 1);
    const float y1 = static_cast<float>(clip.y + clip.h + 1);
    return std::max({a.x, b.x, c.x}) >= x0 && std::min({a.x, b.x, c.x}) <= x1 &&
           std::max({a.y, b.y, c.y}) >= y0 && std::min({a.y, b.y, c.y}) <= y1;
}

// `reach`: whether the triangles are known to reach the clip already.
enum class Reach { Unknown, Known };

void Draw(SDL_Renderer& renderer, SDL_Texture* texture, const ImDrawVert* vertices, int vertexCount,
          const ImDrawIdx* indices, unsigned first, unsigned end, const SDL_Rect& clip,
          Reach reach = Reach::Unknown) {
    // Only the triangles that reach the clip: in software, SDL sets up each
    // triangle it is given, and one clipped away whole costs it a failed
    // surface and an error message.
    static thread_local std::vector<ImDrawIdx> reaching;
    reaching.clear();
    if (reach == Reach::Known)
        reaching.assign(indices + first, indices + first + (end - first) / 3 * 3);
    else
        for (unsigned t = first; t + 3 <= end; t += 3)
            if (Reaches(vertices, indices + t, clip))
                reaching.insert(reaching.end(), indices + t, indices + t + 3);
    if (reaching.empty())
        return;
    const auto* base = reinterpret_cast<const char*>(vertices);
    const int stride = static_cast<int>(sizeof(ImDrawVert));
    // Untextured geometry takes the renderer's draw blend mode.
    if (!texture)
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometryRaw(
        &renderer, texture, reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
        stride, reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), stride,
        texture ? reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)) : nullptr,
        texture ? stride : 0, vertexCount, reaching.data(), static_cast<int>(reaching.size()),
        static_cast<int>(sizeof(ImDrawIdx)));
}
}  // namespace

void DrawDataRenderer::Render(SDL_Renderer& renderer, const ImDrawData& data, const SDL_Rect* area,
                              size_t first, size_t end, SDL_Point origin,
                              const std::vector<SDL_Rect>* bounds) {
    const float width = data.DisplaySize.x, height = data.DisplaySize.y;
    if (width <= 0.0f || height <= 0.0f)
        return;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const ImVec2 white = atlas.TexUvWhitePixel;
    const int atlasWidth = atlas.TexWidth, atlasHeight = atlas.TexHeight;

    SDL_Rect oldViewport, oldClip;
    bool oldClipEnabled = SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE;
    SDL_RenderGetViewport(&renderer, &oldViewport);
    SDL_RenderGetClipRect(&renderer, &oldClip);
    SDL_RenderSetViewport(&renderer, nullptr);

    // Whole-pixel shifts of the vertices, which move every pixel unchanged.
    const bool shifted = origin.x != 0 || origin.y != 0;
    const ImVec2 shift{static_cast<float>(origin.x), static_cast<float>(origin.y)};
    std::vector<ImDrawVert> moved;
    size_t index = 0;
    // Lists past `end` draw nothing; stopping spares copying their vertices.
    for (int n = 0; n < data.CmdListsCount && index < end; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        const ImDrawVert* listVertices = list.VtxBuffer.Data;
        if (shifted) {
            moved.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
            for (ImDrawVert& vertex : moved) {
                vertex.pos.x -= shift.x;
                vertex.pos.y -= shift.y;
            }
            listVertices = moved.data();
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            size_t command = index++;
            if (command < first || command >= end)
                continue;
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState)
                    cmd.UserCallback(&list, &cmd);
                continue;
            }
            float x0 = std::max(cmd.ClipRect.x - data.DisplayPos.x, 0.0f);
            float y0 = std::max(cmd.ClipRect.y - data.DisplayPos.y, 0.0f);
            float x1 = std::min(cmd.ClipRect.z - data.DisplayPos.x, width);
            float y1 = std::min(cmd.ClipRect.w - data.DisplayPos.y, height);
            if (x1 <= x0 || y1 <= y0)
                continue;
            SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
            if (area && !SDL_IntersectRect(&clip, area, &clip))
                continue;
            if (bounds && command < bounds->size() &&
                !SDL_HasIntersection(&(*bounds)[command], &clip))
                continue;
            clip.x -= origin.x;
            clip.y -= origin.y;
            SDL_RenderSetClipRect(&renderer, &clip);

            const ImDrawVert* vertices = listVertices + cmd.VtxOffset;
            int vertexCount = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
            const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
            auto* texture = static_cast<SDL_Texture*>(cmd.GetTexID());
            if (cmd.GetTexID() != atlas.TexID) {
                SDL_FRect rect;
                if (texture && WholeImage(vertices, indices, cmd.ElemCount, &rect))
                    Copy(renderer, *texture, nullptr, rect, vertices[indices[0]].col);
                else if (texture && CopyParts(renderer, *texture, vertices, indices, cmd.ElemCount))
                    continue;
                else
                    Draw(renderer, texture, vertices, vertexCount, indices, 0, cmd.ElemCount, clip);
                continue;
            }
            // Runs of plain and of glyph triangles, in their order; plain
            // rectangles are filled as rectangles, and glyphs drawn texel
            // for pixel are copied.
            unsigned start = 0;
            bool plain = false;
            SDL_FRect rect;
            SDL_Rect source;
            for (unsigned t = 0; t + 3 <= cmd.ElemCount;) {
                // Most of a command lies outside a small area; passing over
                // it first spares sorting it into runs.
                if (!Reaches(vertices, indices + t, clip)) {
                    Draw(renderer, plain ? nullptr : texture, vertices, vertexCount, indices, start,
                         t, clip, Reach::Known);
                    t += 3;
                    start = t;
                    continue;
                }
                if (Plain(vertices, indices, t, white) &&
                    Rectangle(vertices, indices, t, cmd.ElemCount, &rect)) {
                    Draw(renderer, plain ? nullptr : texture, vertices, vertexCount, indices, start,
                         t, clip, Reach::Known);
                    Fill(renderer, rect, vertices[indices[t]].col);
                    t += 6;
                    start = t;
                    continue;
                }
                bool p = Plain(vertices, indices, t, white);
                if (!p && texture &&
                    TexelForPixel(vertices, indices, t, cmd.ElemCount, atlasWidth, atlasHeight,
                                  &source, &rect)) {
                    Draw(renderer, plain ? nullptr : texture, vertices, vertexCount, indices, start,
                         t, clip, Reach::Known);
                    Copy(renderer, *texture, &source, rect, vertices[indices[t]].col);
                    t += 6;
                    start = t;
                    continue;
                }
                if (p != plain && t > start) {
                    Draw(renderer, plain ? nullptr : texture, vertices, vertexCount, indices, start,
                         t, clip, Reach::Known);
                    start = t;
                }
                plain = p;
                t += 3;
            }
            Draw(renderer, plain ? nullptr : texture, vertices, vertexCount, indices, start,
                 cmd.ElemCount, clip, Reach::Known);
        }
    }
    SDL_RenderSetViewport(&renderer, &oldViewport);
    SDL_RenderSetClipRect(&renderer, oldClipEnabled ? &oldClip : nullptr);
}

}  // namespace rt

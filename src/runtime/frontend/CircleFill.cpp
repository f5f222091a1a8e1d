/*
 * Writes a filled circle straight into a draw list's vertex and index buffers: a centre vertex, a
 * ring around it and, when the list antialiases fills, a second, transparent ring. Wedges join the
 * centre to the inner ring, and two triangles a segment fade from there to the outer one.
 */
#include "runtime/frontend/CircleFill.h"

#include <cmath>

#include <imgui_internal.h>

namespace rt {

void CircleFill::Fill(ImDrawList& dl, ImVec2 centre, float radius, ImU32 col) {
    // Written as a negation so that a NaN radius is turned away too.
    if ((col & IM_COL32_A_MASK) == 0 || !(radius >= 0.5f))
        return;
    const int points = dl._CalcCircleAutoSegmentCount(radius);
    const bool feathered = (dl.Flags & ImDrawListFlags_AntiAliasedFill) != 0;
    // As ImGui feathers a filled shape: opaque to half a fringe inside the
    // outline, transparent to half a fringe outside.
    const float fringe = feathered ? dl._FringeScale : 0.0f;
    const float inner = radius - fringe * 0.5f, outer = radius + fringe * 0.5f;
    const ImU32 clear = col & ~IM_COL32_A_MASK;
    const ImVec2 uv = dl._Data->TexUvWhitePixel;
    const int rings = feathered ? 2 : 1;
    // The writes below must come to exactly these counts. With 12 points and feathering that is 25
    // vertices and 108 indices, 36 for the wedges and 72 for the rim.
    dl.PrimReserve(3 * points + (feathered ? 6 * points : 0), 1 + rings * points);
    // Read after PrimReserve, which may start a new vertex offset, and before PrimWriteVtx, which
    // advances the index.
    const auto first = static_cast<ImDrawIdx>(dl._VtxCurrentIdx);
    dl.PrimWriteVtx(centre, uv, col);
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * IM_PI * static_cast<float>(i) / static_cast<float>(points);
        const ImVec2 unit(std::cos(a), std::sin(a));
        dl.PrimWriteVtx(ImVec2(centre.x + unit.x * inner, centre.y + unit.y * inner), uv, col);
        if (feathered)
            dl.PrimWriteVtx(ImVec2(centre.x + unit.x * outer, centre.y + unit.y * outer), uv,
                            clear);
    }
    // Vertex of point i on the inner ring, and on the outer one.
    auto in = [&](int i) { return static_cast<ImDrawIdx>(first + 1 + rings * (i % points)); };
    auto out = [&](int i) { return static_cast<ImDrawIdx>(in(i) + 1); };
    for (int i = 0; i < points; ++i) {
        dl.PrimWriteIdx(first);
        dl.PrimWriteIdx(in(i));
        dl.PrimWriteIdx(in(i + 1));
    }
    if (!feathered)
        return;
    for (int i = 0; i < points; ++i) {
        dl.PrimWriteIdx(in(i));
        dl.PrimWriteIdx(out(i));
        dl.PrimWriteIdx(out(i + 1));
        dl.PrimWriteIdx(out(i + 1));
        dl.PrimWriteIdx(in(i + 1));
        dl.PrimWriteIdx(in(i));
    }
}

}  // namespace rt

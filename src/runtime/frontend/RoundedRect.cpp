#include "runtime/frontend/RoundedRect.h"

#include <algorithm>
#include <cmath>

#include "runtime/frontend/CircleFill.h"

namespace rt {

void RoundedRect::Fill(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 col, float radius) {
    const float r = std::min(radius, std::min(max.x - min.x, max.y - min.y) / 2.0f);
    if (r > 0.0f && max.x - min.x - 2.0f * r < 1.0f && max.y - min.y - 2.0f * r < 1.0f) {
        // No straight side: a circle, and drawn as one.
        CircleFill::Fill(dl, {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f}, r, col);
        return;
    }
    if (!(r > 0.0f) || (col & IM_COL32_A_MASK) != IM_COL32_A_MASK) {
        dl.AddRectFilled(min, max, col, std::max(0.0f, r));
        return;
    }
    const float pi = 3.14159265f;
    const ImVec2 centres[4] = {{min.x + r, min.y + r},
                               {max.x - r, min.y + r},
                               {max.x - r, max.y - r},
                               {min.x + r, max.y - r}};
    // At least as many segments as ImGui gives the corners of a rounded
    // rectangle, more for a large radius.
    const int segments = std::max(12, (dl._CalcCircleAutoSegmentCount(r) + 3) / 4);
    for (int i = 0; i < 4; ++i) {
        float from = pi + static_cast<float>(i) * pi / 2.0f;
        dl.PathLineTo(centres[i]);
        dl.PathArcTo(centres[i], r, from, from + pi / 2.0f, segments);
        dl.PathFillConvex(col);
    }
    // The wedges' straight sides are feathered, so the bands reach a pixel
    // into them; and the bands' edges are whole pixels, as the fast path
    // fills whole pixels only (at any other scale a fractional edge falls
    // short and the feathering shows as a seam). Where a side has no straight
    // part (a pill's end), a band's end would show as a dot past the
    // feathered rim: it stops where the rim begins to fade.
    const float shortX = max.y - min.y - 2.0f * r < 1.0f ? 0.5f : 0.0f;
    const float shortY = max.x - min.x - 2.0f * r < 1.0f ? 0.5f : 0.0f;
    const float left = std::round(min.x + shortX), right = std::round(max.x - shortX);
    const float top = std::round(min.y + shortY), bottom = std::round(max.y - shortY);
    const float innerLeft = std::floor(min.x + r - 1.0f), innerRight = std::ceil(max.x - r + 1.0f);
    const float innerTop = std::floor(min.y + r - 1.0f), innerBottom = std::ceil(max.y - r + 1.0f);
    dl.AddRectFilled({left, innerTop}, {right, innerBottom}, col);
    dl.AddRectFilled({innerLeft, top}, {innerRight, innerTop + 1.0f}, col);
    dl.AddRectFilled({innerLeft, innerBottom - 1.0f}, {innerRight, bottom}, col);
}

}  // namespace rt

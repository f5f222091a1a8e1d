#include "runtime/frontend/RoundedRect.h"

#include <algorithm>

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
    // The bands reach half a pixel into the wedges, covering the feathered
    // seams. Where a side has no straight part (a circle), a band's end
    // would show as a dot past the feathered rim: it stops where the rim
    // begins to fade.
    const float seam = 0.5f;
    const float shortX = max.y - min.y - 2.0f * r < 1.0f ? seam : 0.0f;
    const float shortY = max.x - min.x - 2.0f * r < 1.0f ? seam : 0.0f;
    dl.AddRectFilled({min.x + shortX, min.y + r - seam}, {max.x - shortX, max.y - r + seam}, col);
    dl.AddRectFilled({min.x + r - seam, min.y + shortY}, {max.x - r + seam, min.y + r}, col);
    dl.AddRectFilled({min.x + r - seam, max.y - r}, {max.x - r + seam, max.y - shortY}, col);
}

}  // namespace rt

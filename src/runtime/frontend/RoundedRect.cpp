#include "runtime/frontend/RoundedRect.h"

#include <algorithm>

namespace rt {

void RoundedRect::Fill(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 col, float radius) {
    const float r = std::min(radius, std::min(max.x - min.x, max.y - min.y) / 2.0f);
    if (!(r > 0.0f) || (col & IM_COL32_A_MASK) != IM_COL32_A_MASK) {
        dl.AddRectFilled(min, max, col, std::max(0.0f, r));
        return;
    }
    const float pi = 3.14159265f;
    const ImVec2 centres[4] = {{min.x + r, min.y + r},
                               {max.x - r, min.y + r},
                               {max.x - r, max.y - r},
                               {min.x + r, max.y - r}};
    for (int i = 0; i < 4; ++i) {
        float from = pi + static_cast<float>(i) * pi / 2.0f;
        dl.PathLineTo(centres[i]);
        dl.PathArcTo(centres[i], r, from, from + pi / 2.0f);
        dl.PathFillConvex(col);
    }
    // The bands reach half a pixel into the wedges, covering the feathered
    // seams.
    const float seam = 0.5f;
    dl.AddRectFilled({min.x, min.y + r - seam}, {max.x, max.y - r + seam}, col);
    dl.AddRectFilled({min.x + r - seam, min.y}, {max.x - r + seam, min.y + r}, col);
    dl.AddRectFilled({min.x + r - seam, max.y - r}, {max.x - r + seam, max.y}, col);
}

}  // namespace rt

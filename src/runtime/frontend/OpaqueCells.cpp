#include "runtime/frontend/OpaqueCells.h"

#include <algorithm>

namespace rt {

OpaqueCells::OpaqueCells(const RgbaImage& image) {
    if (image.width < kGrid || image.height < kGrid)
        return;
    std::fill(m_kept.begin(), m_kept.end(), false);
    // Each visible texel marks the cells of its own and its neighbours'
    // positions, which are the cells that may sample it.
    auto cell = [](int texel, int size) { return std::clamp(texel * kGrid / size, 0, kGrid - 1); };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] == 0)
                continue;
            for (int row = cell(y - 1, image.height); row <= cell(y + 1, image.height); ++row)
                for (int column = cell(x - 1, image.width); column <= cell(x + 1, image.width);
                     ++column)
                    m_kept[row * kGrid + column] = true;
        }
    m_trims = std::find(m_kept.begin(), m_kept.end(), false) != m_kept.end();
}

}  // namespace rt

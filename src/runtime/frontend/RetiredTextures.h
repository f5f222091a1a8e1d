#pragma once

#include <utility>
#include <vector>

#include "runtime/frontend/SdlPtr.h"

namespace rt {

// Textures replaced while a picture is made, freed only once the next one
// is made: a new texture could otherwise take the address of one the last
// picture drew with, and whoever compares pictures by their draw data
// would take the two for one.
class RetiredTextures {
public:
    void Add(TexturePtr texture) {
        if (texture)
            m_now.push_back(std::move(texture));
    }
    // A picture is made: what was retired before it is freed.
    void PictureMade() { m_last = std::exchange(m_now, {}); }

private:
    std::vector<TexturePtr> m_now, m_last;
};

}  // namespace rt

#pragma once

#include <compare>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "runtime/frontend/FontLocator.h"

namespace rt {

enum class FontWeight { Regular, Bold };

// The ImGui fonts, rasterised at exactly the pixel sizes and with exactly the
// characters that were drawn, so that text is crisp whatever the scale and
// the same under every renderer. What a frame asks for and the atlas lacks
// is built before the next frame; until then the nearest size stands in.
class FontAtlas {
public:
    // Reads the font files into memory; throws std::runtime_error when one
    // cannot be read.
    FontAtlas(ImFontAtlas& atlas, const FontFiles& files);

    // The best font now for text of this pixel height. Records the size and
    // the text's characters for the next Rebuild. Pointers stay valid until
    // then.
    ImFont* Get(float pixelSize, FontWeight weight, std::string_view text = {});
    // Whether some Get asked for a size or character the atlas lacks.
    bool Dirty() const { return m_dirty; }
    // Rebuilds with the sizes asked for since the last build (others are
    // dropped, so that resizing does not grow the atlas) and every character
    // seen. Only between ImGui frames; the font texture must then be made
    // again. Returns whether it rebuilt.
    bool Rebuild();

    // The whole-pixel size a request is built at.
    static int PixelSize(float pixelSize);

private:
    struct Key {
        int size;
        FontWeight weight;
        auto operator<=>(const Key&) const = default;
    };
    void Build(const std::set<Key>& keys);
    void AddFace(std::vector<unsigned char>& data, int face, int size, bool merge);

    ImFontAtlas& m_atlas;
    std::vector<unsigned char> m_regular, m_bold, m_cjkRegular, m_cjkBold;
    std::map<Key, ImFont*> m_fonts;
    std::set<Key> m_asked;
    std::set<ImWchar> m_extraCharacters;
    ImVector<ImWchar> m_ranges;
    bool m_dirty = false;
};

}  // namespace rt

#pragma once

#include <bitset>
#include <compare>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "runtime/frontend/FontLocator.h"
#include "runtime/frontend/MappedFile.h"

namespace rt {

enum class FontWeight { Regular, Bold };

// The ImGui fonts, rasterised at exactly the pixel sizes and with the
// characters that were drawn at each, so that text is crisp whatever the
// scale and the same under every renderer, and the first picture rasterises
// only what it shows. A size for text not known before it is drawn (typed,
// or a log) has all of printable ASCII. What a frame asks for and the atlas
// lacks is built before the next frame; until then the nearest size stands
// in.
//
// A font file is mapped when a face of it is first built, and the CJK face
// is merged only once a character the text faces lack was asked for. Every
// size of a face reads the one mapping: the atlas never copies font data.
class FontAtlas {
public:
    // Builds nothing until the first Rebuild; throws std::runtime_error when
    // the regular face's file cannot be read.
    FontAtlas(ImFontAtlas& atlas, const FontFiles& files);
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    ~FontAtlas();

    // The best font now for text of this pixel height (null before the
    // first Rebuild). Records the size and the text's characters for the
    // next Rebuild. Pointers stay valid until then.
    ImFont* Get(float pixelSize, FontWeight weight, std::string_view text);
    // As Get, for text that is not known before it is drawn: the size is
    // built with all of printable ASCII.
    ImFont* GetForAnyText(float pixelSize, FontWeight weight);
    // Whether some Get asked for a size or character the atlas lacks.
    bool Dirty() const { return m_dirty; }
    // Rebuilds with the sizes asked for since the last build (others are
    // dropped, so that resizing does not grow the atlas) and every character
    // seen. Only between ImGui frames; the font texture must then be made
    // again. Returns whether it rebuilt.
    bool Rebuild();

    // A new screen: the next Rebuild keeps only sizes asked for from now
    // on, so that the last screen's sizes do not stay in the atlas.
    void ForgetSizes() { m_asked.clear(); }

    // The whole-pixel size a request is built at.
    static int PixelSize(float pixelSize);

private:
    struct Key {
        int size;
        FontWeight weight;
        auto operator<=>(const Key&) const = default;
    };
    // What a size is built with.
    struct Characters {
        bool ascii = false;            // all of printable ASCII
        std::bitset<0x80> asciiDrawn;  // else these of it
        std::set<ImWchar> more;        // beyond ASCII
    };
    // Records the size as asked for; its characters so far.
    Characters& Ask(const Key& key);
    ImFont* Best(const Key& key) const;
    static ImVector<ImWchar> RangesOf(const Characters& characters);
    void Build(const std::set<Key>& keys);
    void AddFace(const std::string& path, int face, int size, bool merge, const ImWchar* ranges);
    // The mapping of a font file, made on first use; null when it failed
    // (logged), which only a CJK file may.
    const MappedFile* File(const std::string& path);
    // Whether a built text face lacks one of the extra characters.
    bool TextFacesLackSome() const;

    ImFontAtlas& m_atlas;
    FontFiles m_files;
    std::map<std::string, std::unique_ptr<MappedFile>> m_mapped;
    bool m_cjkNeeded = false;
    std::map<Key, ImFont*> m_fonts;
    std::set<Key> m_asked;
    // Of every size asked for since the last build, and of every size built.
    std::map<Key, Characters> m_characters;
    std::map<Key, ImVector<ImWchar>> m_ranges;
    bool m_dirty = false;
};

}  // namespace rt

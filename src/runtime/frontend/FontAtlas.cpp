#include "runtime/frontend/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <imgui_internal.h>

namespace rt {

namespace {
constexpr int kMinSize = 6;
constexpr int kMaxSize = 256;
constexpr int kInitialSize = 16;

std::vector<unsigned char> ReadAll(const std::string& path) {
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw std::runtime_error("cannot read the font file " + path);
    std::streamsize size = in.tellg();
    if (size <= 0)
        throw std::runtime_error("the font file " + path + " is empty");
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        throw std::runtime_error("cannot read the font file " + path);
    return bytes;
}
}  // namespace

FontAtlas::FontAtlas(ImFontAtlas& atlas, const FontFiles& files)
    : m_atlas(atlas),
      m_regular(ReadAll(files.regular)),
      m_bold(files.bold == files.regular ? std::vector<unsigned char>{} : ReadAll(files.bold)),
      m_cjkRegular(ReadAll(files.cjkRegular)),
      m_cjkBold(files.cjkBold == files.cjkRegular ? std::vector<unsigned char>{}
                                                  : ReadAll(files.cjkBold)) {
    Build({{kInitialSize, FontWeight::Regular}});
}

int FontAtlas::PixelSize(float pixelSize) {
    if (!(pixelSize > 0.0f))
        return kMinSize;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

ImFont* FontAtlas::Get(float pixelSize, FontWeight weight, std::string_view text) {
    Key key{PixelSize(pixelSize), weight};
    m_asked.insert(key);
    if (!m_fonts.count(key))
        m_dirty = true;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        unsigned int c = 0;
        int length = ImTextCharFromUtf8(&c, p, end);
        if (length <= 0)
            break;
        p += length;
        if (c >= 0x100 && c <= IM_UNICODE_CODEPOINT_MAX &&
            m_extraCharacters.insert(static_cast<ImWchar>(c)).second)
            m_dirty = true;
    }
    // The same weight at the nearest size, else anything built.
    ImFont* best = nullptr;
    int bestDistance = 0;
    for (const auto& [built, font] : m_fonts) {
        int distance = std::abs(built.size - key.size) + (built.weight == weight ? 0 : 1000);
        if (!best || distance < bestDistance) {
            best = font;
            bestDistance = distance;
        }
    }
    return best;
}

bool FontAtlas::Rebuild() {
    if (!m_dirty)
        return false;
    std::set<Key> keys = std::exchange(m_asked, {});
    if (keys.empty())
        keys.insert({kInitialSize, FontWeight::Regular});
    Build(keys);
    return true;
}

void FontAtlas::AddFace(std::vector<unsigned char>& data, int face, int size, bool merge) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.FontNo = face;
    config.MergeMode = merge;
    // One sample per pixel and whole-pixel glyph positions: a glyph then maps
    // texel for texel onto the screen, which every renderer draws the same.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    m_atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()),
                                 static_cast<float>(size), &config, m_ranges.Data);
}

void FontAtlas::Build(const std::set<Key>& keys) {
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(m_atlas.GetGlyphRangesDefault());
    for (ImWchar c : m_extraCharacters)
        ranges.AddChar(c);
    m_ranges.clear();
    ranges.BuildRanges(&m_ranges);

    m_atlas.Clear();
    m_fonts.clear();
    for (const Key& key : keys) {
        bool bold = key.weight == FontWeight::Bold;
        AddFace(bold && !m_bold.empty() ? m_bold : m_regular, 0, key.size, false);
        std::vector<unsigned char>& cjk = bold && !m_cjkBold.empty() ? m_cjkBold : m_cjkRegular;
        // Characters the first face lacks come from the CJK face.
        if (!cjk.empty() && !m_extraCharacters.empty())
            AddFace(cjk, FontLocator::kCjkSimplifiedChineseFace, key.size, true);
        m_fonts[key] = m_atlas.Fonts.back();
    }
    m_atlas.Build();
    m_dirty = false;
}

}  // namespace rt

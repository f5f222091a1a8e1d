#include "runtime/frontend/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <imgui_internal.h>

#include "runtime/core/Debug.h"

namespace rt {

namespace {
constexpr int kMinSize = 6;
constexpr int kMaxSize = 256;
constexpr int kInitialSize = 16;
constexpr unsigned int kFirstPrintable = 0x20;
constexpr unsigned int kLastAscii = 0x7E;
constexpr unsigned int kDelete = 0x7F;
// In every size: a space, and what ImGui draws for a character it lacks.
constexpr bool InEverySize(unsigned int c) {
    return c == ' ' || c == '?';
}
}  // namespace

FontAtlas::FontAtlas(ImFontAtlas& atlas, const FontFiles& files)
    : m_atlas(atlas), m_files(files), m_dirty(true) {
    // Built by the first Rebuild, with the sizes the first picture asks
    // for: an atlas made before would only be thrown away.
    File(m_files.regular);
}

FontAtlas::~FontAtlas() {
    // The atlas keeps pointers into the mappings.
    m_atlas.Clear();
}

int FontAtlas::PixelSize(float pixelSize) {
    if (!(pixelSize > 0.0f))
        return kMinSize;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

FontAtlas::Characters& FontAtlas::Ask(const Key& key) {
    m_asked.insert(key);
    if (!m_fonts.count(key))
        m_dirty = true;
    return m_characters[key];
}

ImFont* FontAtlas::Get(float pixelSize, FontWeight weight, std::string_view text) {
    Key key{PixelSize(pixelSize), weight};
    Characters& characters = Ask(key);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        unsigned int c = 0;
        int length = ImTextCharFromUtf8(&c, p, end);
        if (length <= 0)
            break;
        p += length;
        if (c < kFirstPrintable || c > IM_UNICODE_CODEPOINT_MAX || c == kDelete)
            continue;
        if (c <= kLastAscii) {
            if (!characters.ascii && !characters.asciiDrawn[c]) {
                characters.asciiDrawn[c] = true;
                m_dirty = true;
            }
        } else if (characters.more.insert(static_cast<ImWchar>(c)).second) {
            m_dirty = true;
        }
    }
    return Best(key);
}

ImFont* FontAtlas::GetForAnyText(float pixelSize, FontWeight weight) {
    Key key{PixelSize(pixelSize), weight};
    Characters& characters = Ask(key);
    if (!characters.ascii)
        m_dirty = true;
    characters.ascii = true;
    return Best(key);
}

ImFont* FontAtlas::Best(const Key& key) const {
    // The same weight at the nearest size, else anything built.
    ImFont* best = nullptr;
    int bestDistance = 0;
    for (const auto& [built, font] : m_fonts) {
        int distance = std::abs(built.size - key.size) + (built.weight == key.weight ? 0 : 1000);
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
    if (keys.empty()) {
        keys.insert({kInitialSize, FontWeight::Regular});
        m_characters[{kInitialSize, FontWeight::Regular}].ascii = true;
    }
    Build(keys);
    return true;
}

const MappedFile* FontAtlas::File(const std::string& path) {
    auto found = m_mapped.find(path);
    if (found != m_mapped.end())
        return found->second.get();
    std::unique_ptr<MappedFile> file;
    try {
        file = std::make_unique<MappedFile>(path);
    } catch (const std::runtime_error& e) {
        if (path == m_files.regular || path == m_files.bold)
            throw;
        Debug::LogError(std::string("Chinese text shows as '?': ") + e.what());
    }
    return m_mapped.emplace(path, std::move(file)).first->second.get();
}

void FontAtlas::AddFace(const std::string& path, int face, int size, bool merge,
                        const ImWchar* ranges) {
    const MappedFile* file = File(path);
    if (!file)
        return;
    ImFontConfig config;
    // Handed over as owned, which ImGui does not copy; taken back below, so
    // that the atlas never frees the mapping.
    config.FontDataOwnedByAtlas = true;
    config.FontNo = face;
    config.MergeMode = merge;
    // One sample per pixel and whole-pixel glyph positions: a glyph then maps
    // texel for texel onto the screen, which every renderer draws the same.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    m_atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(file->Data()),
                                 static_cast<int>(file->Size()), static_cast<float>(size), &config,
                                 ranges);
    m_atlas.ConfigData.back().FontDataOwnedByAtlas = false;
}

bool FontAtlas::TextFacesLackSome() const {
    for (const auto& [key, font] : m_fonts)
        for (ImWchar c : m_characters.at(key).more)
            if (!font->FindGlyphNoFallback(c))
                return true;
    return false;
}

ImVector<ImWchar> FontAtlas::RangesOf(const Characters& characters) {
    // Pairs of first and last character, ending in 0, made here from the
    // characters in their order: ImGui's own builder walks every character
    // of Unicode for each size.
    ImVector<ImWchar> ranges;
    const auto add = [&ranges](ImWchar c) {
        if (!ranges.empty() && ranges.back() + 1 == c) {
            ranges.back() = c;
        } else {
            ranges.push_back(c);
            ranges.push_back(c);
        }
    };
    for (unsigned int c = kFirstPrintable; c <= kLastAscii; ++c)
        if (characters.ascii || characters.asciiDrawn[c] || InEverySize(c))
            add(static_cast<ImWchar>(c));
    for (ImWchar c : characters.more)
        add(c);
    ranges.push_back(0);
    return ranges;
}

void FontAtlas::Build(const std::set<Key>& keys) {
    std::erase_if(m_characters, [&](const auto& entry) { return !keys.count(entry.first); });
    m_ranges.clear();
    for (const Key& key : keys)
        m_ranges[key] = RangesOf(m_characters[key]);

    m_atlas.Clear();
    m_fonts.clear();
    bool cjk = m_cjkNeeded && !m_files.cjkRegular.empty();
    for (const Key& key : keys) {
        bool bold = key.weight == FontWeight::Bold;
        const ImWchar* ranges = m_ranges[key].Data;
        AddFace(bold ? m_files.bold : m_files.regular, 0, key.size, false, ranges);
        // Characters the first face lacks come from the CJK face.
        if (cjk)
            AddFace(bold ? m_files.cjkBold : m_files.cjkRegular,
                    FontLocator::kCjkSimplifiedChineseFace, key.size, true, ranges);
        m_fonts[key] = m_atlas.Fonts.back();
    }
    m_atlas.Build();
    // The atlas reads the fonts again only when it is built again: the
    // pages it read would stay resident with the rest of the program's
    // memory until then.
    for (const auto& [path, file] : m_mapped)
        if (file)
            file->Release();
    m_dirty = false;
    if (!m_cjkNeeded && !m_files.cjkRegular.empty() && TextFacesLackSome()) {
        m_cjkNeeded = true;
        Build(keys);
    }
}

}  // namespace rt

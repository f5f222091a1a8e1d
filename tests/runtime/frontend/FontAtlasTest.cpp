/*
 * Checks which faces, sizes and glyphs a FontAtlas puts into an ImFontAtlas, and how it uses the
 * font files behind them. The tests follow the rhythm of a frame: Get notes a size, a weight and a
 * text, Rebuild builds what was noted if something is missing, and the ImGui atlas is then
 * inspected through its ConfigData, its Fonts or a glyph lookup. Glyphs are looked up without
 * fallback, since a plain lookup would hand back the fallback glyph for a missing character. The
 * real fonts must be installed, because the paths come from the standard locator.
 */
#include "runtime/frontend/FontAtlas.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/core/Debug.h"
#include "support/MappedResidency.h"

namespace {

using rt::FontAtlas;
using rt::FontWeight;

// A failed lookup marks the test as failed with the locator's reason, but EXPECT does not return,
// so the caller still gets a default FontFiles.
rt::FontFiles StandardFiles() {
    std::string error;
    auto files = rt::FontLocator::Locate(rt::FontLocator::Standard(), &error, nullptr);
    EXPECT_TRUE(files) << error;
    return files.value_or(rt::FontFiles{});
}

// Asks for the text at its sizes and rebuilds, as a frame does.
void Draw(FontAtlas& fonts, std::initializer_list<int> sizes, const char* text,
          FontWeight weight = FontWeight::Regular) {
    for (int size : sizes)
        fonts.Get(static_cast<float>(size), weight, text);
    fonts.Rebuild();
}

// Gives the distinct font buffers behind the atlas's faces. Faces that share a buffer fall
// together in the set, so its size is the number of copies held in memory.
std::set<const void*> FontData(const ImFontAtlas& atlas) {
    std::set<const void*> data;
    for (const ImFontConfig& config : atlas.ConfigData)
        data.insert(config.FontData);
    return data;
}

// ImGui adds the glyphs of a config in merge mode to the font before it. The CJK face is the one
// merged in here, so one such config shows that it was brought in.
bool HasCjkFace(const ImFontAtlas& atlas) {
    for (const ImFontConfig& config : atlas.ConfigData)
        if (config.MergeMode)
            return true;
    return false;
}

TEST(FontAtlasTest, EverySizeOfAFaceReadsOneCopyOfItsFile) {
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, StandardFiles());
    Draw(fonts, {12, 16, 24, 40, 64}, "Connect");
    // Asked for again so that these sizes outlive the rebuild that the bold face causes: five
    // regular and two bold sizes give seven configs over two files.
    for (int size : {12, 16, 24, 40, 64})
        fonts.Get(static_cast<float>(size), FontWeight::Regular, "Connect");
    Draw(fonts, {18, 30}, "Bold", FontWeight::Bold);
    ASSERT_EQ(atlas.ConfigData.Size, 7);
    EXPECT_EQ(FontData(atlas).size(), 2u);

    for (int size : {12, 16, 24, 40, 64})
        fonts.Get(static_cast<float>(size), FontWeight::Regular, "中文");
    // Bold 30 is not asked for again and so leaves the atlas, which keeps six fonts instead of
    // seven.
    fonts.Get(18.0f, FontWeight::Bold, "中文");
    fonts.Rebuild();
    // Five regular sizes and one bold, each with the CJK face merged in:
    // twelve faces over four files.
    ASSERT_EQ(atlas.ConfigData.Size, 12);
    EXPECT_EQ(FontData(atlas).size(), 4u);
}

std::set<float> Sizes(const ImFontAtlas& atlas) {
    std::set<float> sizes;
    for (const ImFont* font : atlas.Fonts)
        sizes.insert(font->FontSize);
    return sizes;
}

// Sizes asked for since the last build stay in the next one, unless a new
// screen began in between.
TEST(FontAtlasTest, ANewScreenDropsTheLastScreensSizesAtTheNextRebuild) {
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, StandardFiles());
    Draw(fonts, {18, 48}, "Splash");
    // 18 is wanted again after the build and 48 is not, so the rebuild that 30 causes keeps 18 and
    // drops 48.
    fonts.Get(18.0f, FontWeight::Regular, "Splash");
    Draw(fonts, {30}, "Menu");
    EXPECT_EQ(Sizes(atlas), (std::set<float>{18, 30}));

    fonts.Get(30.0f, FontWeight::Regular, "Menu");
    // Comes after the request for 30 and cancels it; the next build has only the two sizes drawn
    // afterwards.
    fonts.ForgetSizes();
    Draw(fonts, {17, 23}, "Menu");
    EXPECT_EQ(Sizes(atlas), (std::set<float>{17, 23}));
    // What is built stays until a size is missing.
    fonts.ForgetSizes();
    // 17 is already built with these characters, so Rebuild has nothing to do and 23 stays
    // although it was forgotten.
    Draw(fonts, {17}, "Menu");
    EXPECT_EQ(Sizes(atlas), (std::set<float>{17, 23}));
}

// Nothing is rasterised before the first picture says what it needs, and
// a size has only the characters drawn at it, unless it is for any text.
TEST(FontAtlasTest, TheFirstBuildHasTheFirstPicturesSizesAndCharacters) {
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, StandardFiles());
    EXPECT_TRUE(fonts.Dirty());
    EXPECT_EQ(atlas.ConfigData.Size, 0);
    Draw(fonts, {18, 40}, "Menu");
    EXPECT_EQ(Sizes(atlas), (std::set<float>{18, 40}));
    ImFont* font = fonts.Get(18.0f, FontWeight::Regular, "");
    // Neither the space nor the question mark is in "Menu": a build has to add them by itself.
    for (ImWchar c :
         {ImWchar('M'), ImWchar('e'), ImWchar('n'), ImWchar('u'), ImWchar(' '), ImWchar('?')})
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << c;
    for (ImWchar c : {ImWchar('~'), ImWchar('x'), ImWchar(0xE7)})  // ç
        EXPECT_EQ(font->FindGlyphNoFallback(c), nullptr) << c;
    // Text made of characters already built at this size must not call for another build.
    fonts.Get(18.0f, FontWeight::Regular, "Menu");
    EXPECT_FALSE(fonts.Dirty());

    fonts.Get(18.0f, FontWeight::Regular, "Curaçao");
    fonts.GetForAnyText(24.0f, FontWeight::Regular);
    EXPECT_TRUE(fonts.Dirty());
    fonts.Rebuild();
    font = fonts.Get(18.0f, FontWeight::Regular, "");
    for (ImWchar c : {ImWchar(0xE7), ImWchar('C'), ImWchar('M')})
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << c;
    // The any-text request was for size 24, so 18 gains the letters of its own new text and still
    // lacks the tilde.
    EXPECT_EQ(font->FindGlyphNoFallback('~'), nullptr);
    font = fonts.Get(24.0f, FontWeight::Regular, "");
    for (ImWchar c = 0x20; c <= 0x7E; ++c)
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << c;
    // Any text means the printable ASCII range, 0x20 to 0x7E; ç lies outside it and was drawn at
    // 18 only.
    EXPECT_EQ(font->FindGlyphNoFallback(0xE7), nullptr);
    fonts.GetForAnyText(24.0f, FontWeight::Regular);
    fonts.Get(24.0f, FontWeight::Regular, "typed ~");
    EXPECT_FALSE(fonts.Dirty());
}

// Characters side by side are built as one range, which ends where they do.
TEST(FontAtlasTest, NeighbouringCharactersAreBuiltWithoutTheirNeighbours) {
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, StandardFiles());
    // Makes three runs: d to e, n to o, and 0xE8 to 0xE9. ImGui takes ranges as inclusive pairs of
    // first and last character, so an end that is one too far would bring in f, p or 0xEA.
    Draw(fonts, {18}, "node \xc3\xa8\xc3\xa9");  // è é
    ImFont* font = fonts.Get(18.0f, FontWeight::Regular, "");
    for (ImWchar c :
         {ImWchar('d'), ImWchar('e'), ImWchar('n'), ImWchar('o'), ImWchar(0xE8), ImWchar(0xE9)})
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << c;
    for (ImWchar c :
         {ImWchar('c'), ImWchar('f'), ImWchar('m'), ImWchar('p'), ImWchar(0xE7), ImWchar(0xEA)})
        EXPECT_EQ(font->FindGlyphNoFallback(c), nullptr) << c;
}

// The fonts are read only while the atlas is built: their pages are let go
// after, and a later build reads them again to the same glyphs.
TEST(FontAtlasTest, ABuildLetsGoOfTheFontPagesItRead) {
    const rt::FontFiles files = StandardFiles();
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, files);
    Draw(fonts, {18}, "Menu");
    Draw(fonts, {24}, "Bold", FontWeight::Bold);
    EXPECT_EQ(testing_support::ResidentKbOfMappings(files.regular), 0);
    EXPECT_EQ(testing_support::ResidentKbOfMappings(files.bold), 0);

    fonts.Get(18.0f, FontWeight::Regular, "");
    // The ç is missing from the first build, so this rebuild has to go back to the font file whose
    // pages were let go.
    Draw(fonts, {18}, "Curaçao");
    ImFontAtlas freshAtlas;
    FontAtlas fresh(freshAtlas, files);
    Draw(fresh, {18}, "Curaçao");
    for (ImWchar c : {ImWchar(0xE7), ImWchar('C'), ImWchar('a')}) {
        const ImFontGlyph* again =
            fonts.Get(18.0f, FontWeight::Regular, "")->FindGlyphNoFallback(c);
        const ImFontGlyph* first =
            fresh.Get(18.0f, FontWeight::Regular, "")->FindGlyphNoFallback(c);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(first, nullptr);
        // Advance and box size are compared, not texture coordinates, which depend on how each
        // atlas happened to pack its glyphs.
        EXPECT_EQ(again->AdvanceX, first->AdvanceX) << c;
        EXPECT_EQ(again->X1 - again->X0, first->X1 - first->X0) << c;
        EXPECT_EQ(again->Y1 - again->Y0, first->Y1 - first->Y0) << c;
    }
    EXPECT_EQ(testing_support::ResidentKbOfMappings(files.regular), 0);
}

TEST(FontAtlasTest, TheCjkFaceComesInOnlyForCharactersTheTextFaceLacks) {
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, StandardFiles());
    // Beyond Latin-1, but in the text face.
    Draw(fonts, {20}, "Ünïcode … € — ω");
    EXPECT_FALSE(HasCjkFace(atlas));
    ImFont* latin = fonts.Get(20.0f, FontWeight::Regular, "");
    EXPECT_NE(latin->FindGlyphNoFallback(0x20AC), nullptr);

    Draw(fonts, {20}, "二次验证结果");
    EXPECT_TRUE(HasCjkFace(atlas));
    ImFont* font = fonts.Get(20.0f, FontWeight::Regular, "");
    EXPECT_NE(font->FindGlyphNoFallback(0x9A8C), nullptr);  // 验
    // The euro sign came with the earlier text and has to survive the rebuild that merges in the
    // CJK face.
    EXPECT_NE(font->FindGlyphNoFallback(0x20AC), nullptr);
}

TEST(FontAtlasTest, AnUnreadableCjkFileLeavesChineseUndrawnButLatinWorking) {
    rt::FontFiles files = StandardFiles();
    files.cjkRegular = files.cjkBold = "/nonexistent/cjk.ttc";
    // The unreadable file is reported through Debug, so its echo is muted for the build. The
    // setting is static and would carry over to later tests, hence the switch back.
    rt::Debug::SetEchoToStderr(false);
    ImFontAtlas atlas;
    FontAtlas fonts(atlas, files);
    Draw(fonts, {20}, "VPN 中文");
    rt::Debug::SetEchoToStderr(true);
    ImFont* font = fonts.Get(20.0f, FontWeight::Regular, "");
    EXPECT_NE(font->FindGlyphNoFallback('V'), nullptr);
    EXPECT_EQ(font->FindGlyphNoFallback(0x4E2D), nullptr);
}

TEST(FontAtlasTest, AnUnreadableTextFontIsAnError) {
    rt::FontFiles files = StandardFiles();
    files.regular = "/nonexistent/regular.ttf";
    ImFontAtlas atlas;
    // The text face is checked as early as the constructor, before any size is asked for, while an
    // unreadable CJK file lets building go on.
    EXPECT_THROW(FontAtlas(atlas, files), std::runtime_error);
}

}  // namespace

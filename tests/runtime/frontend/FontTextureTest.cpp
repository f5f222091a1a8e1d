/*
 * Compares the texture made from a font atlas with ImGui's own RGBA pixels, by copying it through
 * a software renderer and reading the result back. It also checks who holds what: after Make the
 * atlas has a texture id and no pixels, and after Reset no id either.
 */
#include "runtime/frontend/FontTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/frontend/SdlPtr.h"

namespace {

// The texture holds what ImGui's own four-byte atlas would, and the atlas
// keeps no pixels of its own once it is uploaded.
TEST(FontTextureTest, HoldsTheAtlasAsImGuiWouldAndDropsItsPixels) {
    ImFontAtlas atlas;
    atlas.AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    ASSERT_GT(width * height, 0);
    // Copied because the pixels belong to the atlas and are freed by the ClearTexData call below.
    std::vector<uint8_t> expected(pixels, pixels + static_cast<size_t>(width) * height * 4);
    atlas.ClearTexData();

    rt::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface);
    rt::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    rt::FontTexture texture;
    ASSERT_TRUE(texture.Make(*renderer, atlas));
    EXPECT_TRUE(texture.Ready());
    EXPECT_NE(atlas.TexID, nullptr);
    EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
    EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);

    auto* uploaded = static_cast<SDL_Texture*>(atlas.TexID);
    // Without blending the copy replaces the target's bytes, alpha included, so the read can match
    // exactly.
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), uploaded, nullptr, nullptr);
    std::vector<uint8_t> read(expected.size());
    ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, read.data(),
                                   width * 4),
              0);
    EXPECT_TRUE(read == expected);

    texture.Reset(atlas);
    EXPECT_FALSE(texture.Ready());
    EXPECT_EQ(atlas.TexID, nullptr);
}

}  // namespace

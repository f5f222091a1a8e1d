#include "runtime/frontend/CpuPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class CpuPicturesTest : public testing::Test {
protected:
    rt::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888)};
    rt::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    int rasters = 0;

    // A picture that fills its area with `argb` as one band.
    rt::CpuPictures::Raster Fill(uint32_t argb) {
        return [this, argb](const rt::PixelTarget& target) {
            ++rasters;
            for (int y = target.y; y < target.y + target.height; ++y)
                for (int x = target.x; x < target.x + target.width; ++x)
                    target.Row(y)[x] = argb;
            return std::vector<rt::PixelBand>{{target.x, target.y, target.width, target.height}};
        };
    }
    static rt::CpuPictures::Inputs At(int x, float value) {
        return {nullptr, {value, 0, 0, 0, 0, 0}, 0xFF0000FFu, {x, 20, 30, 40}};
    }
};

// A still widget gets no picture. Once it changes, its picture is drawn
// again only when what it shows changed, and then into the other texture,
// so that a changed picture never reuses the texture the last one showed;
// a widget not drawn for a picture loses its own.
TEST_F(CpuPicturesTest, AChangedPictureComesInTheOtherTextureAndAnUnchangedOneIsKept) {
    ASSERT_TRUE(renderer);
    rt::CpuPictures pictures(*renderer);
    ASSERT_TRUE(pictures.Enabled());
    const int key = 0;
    EXPECT_FALSE(pictures.Draw(&key, At(10, 1.0f), Fill(0xFF112233u)));
    pictures.Sweep();
    EXPECT_FALSE(pictures.Draw(&key, At(10, 1.0f), Fill(0xFF112233u)));
    pictures.Sweep();
    EXPECT_EQ(rasters, 0);

    auto first = pictures.Draw(&key, At(10, 2.0f), Fill(0xFF112233u));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->origin.x, 10);
    ASSERT_EQ(first->bands->size(), 1u);
    pictures.Sweep();
    auto same = pictures.Draw(&key, At(10, 2.0f), Fill(0xFF445566u));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->texture, first->texture);
    EXPECT_EQ(rasters, 1);
    pictures.Sweep();

    rasters = 0;
    auto before = pictures.Draw(&key, At(10, 5.0f), Fill(0xFF0000FFu));
    auto changed = pictures.Draw(&key, At(12, 5.0f), Fill(0xFF0000FFu));
    ASSERT_TRUE(before && changed);
    EXPECT_NE(before->texture, first->texture);
    EXPECT_NE(changed->texture, before->texture);
    EXPECT_EQ(changed->origin.x, 12);
    EXPECT_EQ(rasters, 2);
    // Growing past its textures' size gives it new ones.
    rt::CpuPictures::Inputs larger = At(12, 5.0f);
    larger.area.w = 300;
    auto grown = pictures.Draw(&key, larger, Fill(0xFF0000FFu));
    ASSERT_TRUE(grown);
    EXPECT_NE(grown->texture, changed->texture);
    EXPECT_NE(grown->texture, before->texture);

    // What the texture holds is the picture, texel for pixel from the origin.
    SDL_Rect source{0, 0, 30, 40}, to{12, 20, 30, 40};
    ASSERT_EQ(SDL_RenderCopy(renderer.get(), changed->texture, &source, &to), 0);
    uint32_t pixel = 0;
    SDL_Rect one{20, 30, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    EXPECT_EQ(pixel, 0xFF0000FFu);

    pictures.Sweep();
    pictures.Sweep();  // not drawn since the last one: dropped, and still again
    EXPECT_FALSE(pictures.Draw(&key, At(12, 5.0f), Fill(0xFF0000FFu)));
}

TEST_F(CpuPicturesTest, NothingIsPlacedForAnEmptyAreaOrAPictureWithNoBands) {
    ASSERT_TRUE(renderer);
    rt::CpuPictures pictures(*renderer);
    const int key = 0;
    rt::CpuPictures::Inputs empty = At(10, 1.0f);
    empty.area.w = 0;
    EXPECT_FALSE(pictures.Draw(&key, empty, Fill(0xFF000000u)));
    EXPECT_EQ(rasters, 0);
    EXPECT_FALSE(pictures.Draw(
        &key, At(10, 1.0f), [](const rt::PixelTarget&) { return std::vector<rt::PixelBand>{}; }));
}

}  // namespace

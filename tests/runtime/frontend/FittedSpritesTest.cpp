#include "runtime/frontend/FittedSprites.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A sprite whose every texel differs from its neighbours, with alpha.
rt::RgbaImage Checkered(int width, int height) {
    rt::RgbaImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto v = static_cast<uint8_t>((x * 37 + y * 91) % 256);
            image.pixels.insert(image.pixels.end(), {v, static_cast<uint8_t>(255 - v),
                                                     static_cast<uint8_t>((x * 70) % 256),
                                                     static_cast<uint8_t>(80 + (y * 40) % 176)});
        }
    return image;
}

class FittedSpritesTest : public testing::Test {
protected:
    rt::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    rt::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    std::map<std::string, rt::RgbaImage> sprites{{"a.png", Checkered(9, 7)},
                                                 {"b.png", Checkered(4, 4)}};
    int loads = 0;

    rt::FittedSprites::Loader Loader() {
        return [this](const std::string& path) -> std::optional<rt::RgbaImage> {
            ++loads;
            auto found = sprites.find(path);
            if (found == sprites.end())
                return std::nullopt;
            return found->second;
        };
    }

    // The surface after drawing `texture` into (x, y, w, h) over grey, with
    // the tint as SDL's colour and alpha modulation.
    std::vector<uint32_t> Drawn(SDL_Texture* texture, SDL_Rect at, ImU32 tint) {
        SDL_SetRenderDrawColor(renderer.get(), 90, 90, 90, 255);
        SDL_RenderClear(renderer.get());
        SDL_SetTextureColorMod(texture, tint & 0xFF, (tint >> 8) & 0xFF, (tint >> 16) & 0xFF);
        SDL_SetTextureAlphaMod(texture, tint >> 24);
        SDL_RenderCopy(renderer.get(), texture, nullptr, &at);
        SDL_RenderFlush(renderer.get());
        const auto* first = static_cast<const uint32_t*>(surface->pixels);
        return {first, first + 64 * 64};
    }
};

struct Fitting {
    const char* name;
    const char* sprite;
    int width, height;
    ImU32 tint;
};

class FittedSpritesFitTest : public FittedSpritesTest,
                             public testing::WithParamInterface<Fitting> {};

// Drawn untinted at its own size, a fitted sprite gives the pixels the
// renderer gives for the sprite scaled and tinted, but for rounding.
TEST_P(FittedSpritesFitTest, LooksAsTheRendererScalesAndTints) {
    const Fitting& fitting = GetParam();
    ASSERT_TRUE(renderer);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    const rt::RgbaImage& image = sprites.at(fitting.sprite);
    rt::TexturePtr plain(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    ASSERT_TRUE(plain);
    SDL_UpdateTexture(plain.get(), nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(plain.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect at{3, 5, fitting.width, fitting.height};
    const std::vector<uint32_t> expected = Drawn(plain.get(), at, fitting.tint);

    rt::FittedSprites fitted(*renderer, Loader());
    ASSERT_TRUE(fitted.Enabled());
    SDL_Texture* texture =
        fitted.Get(&fitting, fitting.sprite, fitting.width, fitting.height, fitting.tint);
    ASSERT_NE(texture, nullptr);
    const std::optional<SDL_Point> size = fitted.SizeOf(texture);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, fitting.width);
    EXPECT_EQ(size->y, fitting.height);
    const std::vector<uint32_t> got = Drawn(texture, at, IM_COL32_WHITE);
    for (size_t i = 0; i < got.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((got[i] >> shift) & 0xFF);
            const int b = static_cast<int>((expected[i] >> shift) & 0xFF);
            ASSERT_LE(std::abs(a - b), 2) << "pixel " << i % 64 << "," << i / 64;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Fittings, FittedSpritesFitTest,
    testing::Values(Fitting{"Enlarged", "a.png", 23, 17, IM_COL32_WHITE},
                    Fitting{"Shrunk", "a.png", 5, 4, IM_COL32_WHITE},
                    Fitting{"Tinted", "b.png", 4, 4, IM_COL32(80, 200, 255, 120)},
                    Fitting{"EnlargedAndFaint", "b.png", 30, 30, IM_COL32(79, 124, 255, 46)}),
    [](const testing::TestParamInfo<Fitting>& info) { return info.param.name; });

// A widget's sprite is fitted when first drawn and kept while it stays the
// same. A change after standing still is fitted at once, into a new
// texture; a widget that changes in two pictures running is moving and is
// left to the renderer until it stands still for a picture. A widget not
// drawn in a picture loses its texture, and the texture it drew with is
// only freed one picture later.
TEST_F(FittedSpritesTest, FitsWhatStandsStillAndLeavesWhatMoves) {
    ASSERT_TRUE(renderer);
    rt::FittedSprites fitted(*renderer, Loader());
    const int widget = 0;
    SDL_Texture* first = fitted.Get(&widget, "a.png", 18, 14, IM_COL32_WHITE);
    ASSERT_NE(first, nullptr);
    fitted.Sweep();
    EXPECT_EQ(fitted.Get(&widget, "a.png", 18, 14, IM_COL32_WHITE), first);
    fitted.Sweep();
    EXPECT_EQ(loads, 1);

    // A new tint after standing still: fitted again at once.
    SDL_Texture* tinted = fitted.Get(&widget, "a.png", 18, 14, IM_COL32(255, 0, 0, 255));
    ASSERT_NE(tinted, nullptr);
    EXPECT_NE(tinted, first);
    EXPECT_FALSE(fitted.SizeOf(first));
    fitted.Sweep();
    // Growing picture after picture: moving.
    EXPECT_EQ(fitted.Get(&widget, "a.png", 19, 15, IM_COL32_WHITE), nullptr);
    fitted.Sweep();
    EXPECT_EQ(fitted.Get(&widget, "a.png", 20, 16, IM_COL32_WHITE), nullptr);
    EXPECT_FALSE(fitted.SizeOf(tinted));
    fitted.Sweep();
    // Held still for a picture: fitted.
    SDL_Texture* still = fitted.Get(&widget, "a.png", 20, 16, IM_COL32_WHITE);
    ASSERT_NE(still, nullptr);
    ASSERT_TRUE(fitted.SizeOf(still));
    EXPECT_EQ(fitted.SizeOf(still)->x, 20);
    EXPECT_EQ(loads, 3);
    fitted.Sweep();

    // Not drawn in a picture: dropped, and fitted again when drawn again.
    fitted.Sweep();
    EXPECT_FALSE(fitted.SizeOf(still));
    EXPECT_NE(fitted.Get(&widget, "a.png", 20, 16, IM_COL32_WHITE), nullptr);
    EXPECT_EQ(loads, 4);
}

// A sprite that cannot be loaded is drawn the usual way, which says why;
// it is not asked for again while the widget shows it unchanged.
TEST_F(FittedSpritesTest, ASpriteThatCannotBeLoadedIsLeftToTheRenderer) {
    ASSERT_TRUE(renderer);
    rt::FittedSprites fitted(*renderer, Loader());
    const int widget = 0;
    for (int picture = 0; picture < 3; ++picture) {
        EXPECT_EQ(fitted.Get(&widget, "missing.png", 10, 10, IM_COL32_WHITE), nullptr);
        fitted.Sweep();
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fitted.Get(&widget, "a.png", 0, 10, IM_COL32_WHITE), nullptr);
}

}  // namespace

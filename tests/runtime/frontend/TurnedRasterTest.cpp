/*
 * Draws a turned and scaled sprite into a canvas filled with a marker value and checks the outcome
 * pixel by pixel. Expected takes the slow way: it maps each pixel's centre back through the
 * inverse map and looks up the texel there, while Draw reports the bands it filled. A pixel in a
 * band must hold its texel, clear ones included, and a pixel outside must still hold the marker.
 * Further tests pin the direction of a turn, the rounding of a tint, and the inputs for which
 * nothing is drawn.
 */
#include "runtime/frontend/TurnedRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The top byte is alpha, here 18. Arc's alpha is either 0 or at least 40, so the marker does not
// look like one of its pixels.
constexpr uint32_t kUntouched = 0x12345678u;

// A clear square with a thick arc of texels that differ from each other,
// and its left and bottom edges opaque, so that its sides are drawn too.
rt::RgbaImage Arc(int size) {
    rt::RgbaImage image{size, size, {}};
    const float middle = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre: for size 96 the middle is 48 and the arc lies
            // between 28.8 and 43.2 from it.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - middle,
                                       static_cast<float>(y) + 0.5f - middle);
            // The gap at the upper right leaves the ring without symmetry, so a mirrored or
            // wrongly turned picture differs from the right one.
            const bool arc =
                d > middle * 0.6f && d < middle * 0.9f && !(x > size / 2 && y < size / 3);
            const bool on = arc || x == 0 || y == size - 1;
            image.pixels.insert(
                image.pixels.end(),
                {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5),
                 static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(on ? 40 + x : 0)});
        }
    return image;
}

// The target points into the vector, so pixels must be declared, and so built, before it; a copied
// Canvas would still draw into the original.
struct Canvas {
    std::vector<uint32_t> pixels;
    rt::PixelTarget target;
    Canvas(int x, int y, int width, int height)
        : pixels(static_cast<size_t>(width) * height, kUntouched),
          target{pixels.data(), width, x, y, width, height} {}
    // Takes screen coordinates, not indices: with an origin of (-20, -10), At(-20, -10) is the
    // first pixel.
    uint32_t At(int x, int y) const { return target.Row(y)[x]; }
};

bool InBand(const std::vector<rt::PixelBand>& bands, int x, int y) {
    for (const rt::PixelBand& b : bands)
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
            return true;
    return false;
}

// Outside the sprite the answer is 0, the same as for a clear texel. The range is checked before
// the casts, as a negative float has no valid size_t value.
uint32_t TexelAt(const rt::TurnedRaster::Texels& texels, float u, float v) {
    if (u < 0.0f || v < 0.0f || u >= static_cast<float>(texels.width) ||
        v >= static_cast<float>(texels.height))
        return 0;
    return texels.argb[static_cast<size_t>(v) * texels.width + static_cast<size_t>(u)];
}

// The texels that may lie under a pixel's centre, found for every pixel of
// the target: one, or its neighbours too where the centre falls so near a
// texel's edge that rounding decides.
std::vector<uint32_t> Expected(const rt::TurnedRaster::Texels& texels, const rt::Affine2D& toTexel,
                               int x, int y) {
    const glm::vec2 t = toTexel.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    std::vector<uint32_t> texelsThere;
    // At t.x = 10.4 both offsets give column 10, but at 10.0005 they give 9 and 10, and either is
    // accepted.
    for (float du : {-1e-3f, 1e-3f})
        for (float dv : {-1e-3f, 1e-3f})
            texelsThere.push_back(TexelAt(texels, t.x + du, t.y + dv));
    return texelsThere;
}

bool Holds(const std::vector<uint32_t>& values, uint32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

struct Turn {
    float degrees, scale;
};

class TurnedRasterTurns : public testing::TestWithParam<Turn> {};

// Every pixel the sprite covers lies in a band and holds the texel under
// its centre; the bands are whole, and nothing outside them is written.
TEST_P(TurnedRasterTurns, TheBandsHoldEveryCoveredPixelAndNothingElseIsWritten) {
    const rt::RgbaImage image = Arc(96);
    const rt::OpaqueCells cells(image);
    const rt::TurnedRaster::Texels texels = rt::TurnedRaster::Tinted(image, {});
    const float radians = GetParam().degrees * 3.14159265f / 180.0f;
    // The right-hand map applies first: it moves the sprite's centre from (48, 48) to (110, 95),
    // the point the turn is then made about.
    const rt::Affine2D toScreen =
        rt::Affine2D::About({110.0f, 95.0f}, radians, {GetParam().scale, GetParam().scale}) *
        rt::Affine2D::Translation({62.0f, 47.0f});
    const rt::Affine2D toTexel = *toScreen.Inverse();
    // At -60 degrees and scale 1.7 the sprite's box reaches 111.5 from its centre, up to y =
    // -16.5, so the canvas also cuts it at the top.
    Canvas canvas(-20, -10, 260, 230);
    const std::vector<rt::PixelBand> bands =
        rt::TurnedRaster::Draw(texels, cells, toScreen, canvas.target);
    ASSERT_FALSE(bands.empty());
    int covered = 0;
    for (int y = -10; y < 220; ++y)
        for (int x = -20; x < 240; ++x) {
            const std::vector<uint32_t> expected = Expected(texels, toTexel, x, y);
            if (InBand(bands, x, y)) {
                ASSERT_TRUE(Holds(expected, canvas.At(x, y))) << x << "," << y;
            } else {
                ASSERT_TRUE(Holds(expected, 0u)) << "covered but in no band: " << x << "," << y;
                ASSERT_EQ(canvas.At(x, y), kUntouched) << x << "," << y;
            }
            // Counts only pixels with no clear candidate; the total checked below keeps the test
            // from passing on an empty picture.
            covered += Holds(expected, 0u) ? 0 : 1;
        }
    EXPECT_GT(covered, 1000);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedRasterTurns,
                         testing::Values(Turn{0.0f, 1.0f}, Turn{17.0f, 1.0f}, Turn{45.0f, 1.03f},
                                         Turn{90.0f, 1.0f}, Turn{133.0f, 0.8f}, Turn{-60.0f, 1.7f},
                                         Turn{271.0f, 1.25f}));

// The expected place comes from plain arithmetic and not from the inverse map, so a turn the wrong
// way round cannot cancel out. Texel (10, 20), for example, must land on pixel (20, 53).
TEST(TurnedRaster, AQuarterTurnPutsEachTexelWhereTheTurnTakesIt) {
    const rt::RgbaImage image = Arc(64);
    const rt::OpaqueCells cells(image);
    const rt::TurnedRaster::Texels texels = rt::TurnedRaster::Tinted(image, {});
    // A quarter turn counter-clockwise on the screen: texel (u, v) lands on
    // pixel (v, 63 - u).
    const rt::Affine2D toScreen =
        rt::Affine2D::About({32.0f, 32.0f}, 3.14159265f / 2.0f, {1.0f, 1.0f});
    Canvas canvas(0, 0, 64, 64);
    const std::vector<rt::PixelBand> bands =
        rt::TurnedRaster::Draw(texels, cells, toScreen, canvas.target);
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u) {
            const uint32_t texel = texels.argb[static_cast<size_t>(v) * 64 + u];
            if (texel != 0) {
                ASSERT_TRUE(InBand(bands, v, 63 - u));
                ASSERT_EQ(canvas.At(v, 63 - u), texel) << u << "," << v;
            }
        }
}

TEST(TurnedRaster, TheTintMultipliesEachChannelRoundingDownAndAClearTexelStaysClear) {
    rt::RgbaImage image{2, 1, {200, 100, 255, 128, 90, 90, 90, 0}};
    const rt::TurnedRaster::Texels texels = rt::TurnedRaster::Tinted(image, {255, 128, 0, 200});
    ASSERT_EQ(texels.argb.size(), 2u);
    // 128 * 200 / 255 = 100.4, 100 * 128 / 255 = 50.2
    EXPECT_EQ(texels.argb[0], 0x64C83200u);
    // The colour 90, 90, 90 goes too, so a clear texel is exactly 0.
    EXPECT_EQ(texels.argb[1], 0u);
}

// A map with a zero scale has no inverse to find texels with, and cells made from a sprite of 96
// do not fit texels of 64.
TEST(TurnedRaster, AMapThatCollapsesOrCellsOfAnotherSpriteDrawNothing) {
    const rt::RgbaImage image = Arc(64);
    const rt::OpaqueCells cells(image);
    const rt::TurnedRaster::Texels texels = rt::TurnedRaster::Tinted(image, {});
    Canvas canvas(0, 0, 64, 64);
    EXPECT_TRUE(
        rt::TurnedRaster::Draw(texels, cells, rt::Affine2D::Scale({0.0f, 1.0f}), canvas.target)
            .empty());
    const rt::OpaqueCells other(Arc(96));
    EXPECT_TRUE(rt::TurnedRaster::Draw(texels, other, rt::Affine2D{}, canvas.target).empty());
    for (uint32_t pixel : canvas.pixels)
        ASSERT_EQ(pixel, kUntouched);
}

}  // namespace

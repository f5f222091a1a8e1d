#include "runtime/frontend/RingRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kUntouched = 0x12345678u;

bool InBand(const std::vector<rt::PixelBand>& bands, int x, int y) {
    for (const rt::PixelBand& b : bands)
        if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height)
            return true;
    return false;
}

class RingRasterRings : public testing::TestWithParam<rt::RingRaster::Ring> {};

// Opaque along the middle of its thickness, clear a pixel past its edges,
// in the colour given; every pixel it touches lies in a band, and nothing
// outside the bands is written.
TEST_P(RingRasterRings, CoversItsThicknessFadingAtTheEdgesAndWritesOnlyItsBands) {
    const rt::RingRaster::Ring ring = GetParam();
    const rt::PixelRect clip{0.0f, 0.0f, 300.0f, 300.0f};
    const rt::PixelBand area = rt::RingRaster::Area(ring, clip);
    std::vector<uint32_t> pixels(static_cast<size_t>(area.width) * area.height, kUntouched);
    const rt::PixelTarget target{pixels.data(), area.width, area.x,
                                 area.y,        area.width, area.height};
    const std::vector<rt::PixelBand> bands = rt::RingRaster::Draw(ring, 0xC0336699u, target);
    ASSERT_FALSE(bands.empty());
    int opaque = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const float off = std::abs(std::hypot(static_cast<float>(x) + 0.5f - ring.x,
                                                  static_cast<float>(y) + 0.5f - ring.y) -
                                       ring.radius);
            const uint32_t pixel = target.Row(y)[x];
            if (!InBand(bands, x, y)) {
                ASSERT_LT(ring.thickness / 2.0f + 0.5f, off) << "touched but in no band";
                ASSERT_EQ(pixel, kUntouched);
                continue;
            }
            if (off <= ring.thickness / 2.0f - 0.5f) {
                ASSERT_EQ(pixel, 0xC0336699u) << x << "," << y;
                ++opaque;
            } else if (off >= ring.thickness / 2.0f + 0.5f) {
                ASSERT_EQ(pixel, 0u) << x << "," << y;
            } else {
                ASSERT_TRUE(pixel == 0u || (pixel & 0xFFFFFFu) == 0x336699u) << x << "," << y;
                ASSERT_LE(pixel >> 24, 0xC0u);
            }
        }
    // Most of a whole ring's length is opaque (thin rings have no opaque middle).
    const bool whole =
        area.x > 0 && area.y > 0 && area.x + area.width < 300 && area.y + area.height < 300;
    if (whole && ring.thickness >= 2.0f) {
        const float opaqueArea = 2.0f * 3.14159f * ring.radius * (ring.thickness - 1.0f);
        EXPECT_GT(opaque, static_cast<int>(opaqueArea * 0.8f));
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, RingRasterRings,
                         testing::Values(rt::RingRaster::Ring{150.0f, 150.0f, 100.0f, 5.0f},
                                         rt::RingRaster::Ring{140.3f, 151.7f, 118.6f, 3.9f},
                                         rt::RingRaster::Ring{150.0f, 150.0f, 20.0f, 1.0f},
                                         rt::RingRaster::Ring{10.0f, 290.0f, 60.0f, 12.0f},
                                         rt::RingRaster::Ring{150.0f, 150.0f, 6.0f, 14.0f}));

TEST(RingRaster, TheEdgeFadesOverOnePixelAndTheAreaStopsAtTheClip) {
    // A ring 4 px thick, its centre on a pixel's centre.
    const rt::RingRaster::Ring ring{50.5f, 50.5f, 30.0f, 4.0f};
    const rt::PixelBand area = rt::RingRaster::Area(ring, {0.0f, 0.0f, 100.0f, 100.0f});
    std::vector<uint32_t> pixels(static_cast<size_t>(area.width) * area.height, 0);
    const rt::PixelTarget target{pixels.data(), area.width, area.x,
                                 area.y,        area.width, area.height};
    rt::RingRaster::Draw(ring, 0xFF000000u, target);
    // Along the row through the centre: pixel 80 is on the line, 81 within
    // the opaque middle, 82 half into the fade; inside, 78 is half into the
    // fade and 77 past it.
    const uint32_t* row = target.Row(50);
    EXPECT_EQ(row[80] >> 24, 0xFFu);
    EXPECT_EQ(row[81] >> 24, 0xFFu);
    EXPECT_EQ(row[82] >> 24, 0x80u);
    EXPECT_EQ(row[78] >> 24, 0x80u);
    EXPECT_EQ(row[77] >> 24, 0u);

    const rt::PixelBand clipped = rt::RingRaster::Area(ring, {40.0f, 0.0f, 20.0f, 70.0f});
    EXPECT_EQ(clipped.x, 40);
    EXPECT_EQ(clipped.width, 20);
    EXPECT_EQ(clipped.y, 18);
    EXPECT_EQ(clipped.height, 52);
}

}  // namespace

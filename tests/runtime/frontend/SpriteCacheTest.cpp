#include "runtime/frontend/SpriteCache.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <vector>

#include "runtime/core/Sprite.h"
#include "runtime/platform/Resources.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The pixels the front end takes are moved out of a sprite read for it
// alone, and copied from one that others keep: that one stays whole.
TEST(SpriteCacheTest, PixelsLeaveAKeptSpriteWhole) {
    testing_support::TempDir dir;
    const fs::path root = dir.Path() / "assets";
    fs::create_directories(root / "ui");
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_TRUE(stbi_write_png((root / "ui/dot.png").string().c_str(), 2, 1, 4, pixels.data(), 8));
    const fs::path previousRoot = rt::Resources::Root();
    rt::Resources::SetRoot(root);

    auto read = rt::SpriteCache::Pixels("ui/dot.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, pixels);

    auto kept = rt::Resources::Load<rt::Sprite>("ui/dot.png");
    ASSERT_TRUE(kept);
    for (int i = 0; i < 2; ++i) {
        auto again = rt::SpriteCache::Pixels("ui/dot.png");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->pixels, pixels);
    }
    EXPECT_TRUE(kept->Loaded());
    EXPECT_EQ(kept->Image().pixels, pixels);
    rt::Resources::UnloadAsset(kept);
    rt::Resources::SetRoot(previousRoot);
}

}  // namespace

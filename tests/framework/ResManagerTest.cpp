/*
 * Exercises an asset cache keyed by path that keeps its entries in load order. A new path is
 * loaded and appended without trimming; a request for a path already cached first evicts from the
 * front until 50 entries remain. Evicted assets are unloaded, so tests hold on to some of them and
 * watch Loaded(). The assets are small text files written under a temporary resource root.
 */
#include "framework/ResManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "runtime/core/TextAsset.h"
#include "runtime/platform/Resources.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

class ResManagerTest : public ::testing::Test {
protected:
    // The temporary directory is a member and so already exists here; the root must be set before
    // the first load.
    ResManagerTest() { rt::Resources::SetRoot(assets.Path()); }

    void Write(const std::string& path, const std::string& text = "x") {
        // The extension is added only on disk; the cache is asked for the bare path.
        std::ofstream(assets.File(path + ".txt")) << text;
    }
    std::shared_ptr<rt::Asset> Load(const std::string& path) {
        return cache.LoadAsset(path, rt::AssetKind::Text);
    }
    std::string PathOf(int i) { return "p" + std::to_string(i); }
    // Caches p0 .. p(count - 1), each a file, and gives their assets.
    std::vector<std::shared_ptr<rt::Asset>> Fill(int count) {
        std::vector<std::shared_ptr<rt::Asset>> loaded;
        for (int i = 0; i < count; ++i) {
            Write(PathOf(i));
            loaded.push_back(Load(PathOf(i)));
            EXPECT_TRUE(loaded.back()) << PathOf(i);
        }
        return loaded;
    }

    testing_support::TestWorld world;
    testing_support::TempDir assets;
    ResManager& cache = ResManager::Instance();
};

TEST_F(ResManagerTest, RequestsForOnePathGiveTheSameAsset) {
    Write("a", "first");
    auto first = Load("a");
    ASSERT_TRUE(first);
    EXPECT_EQ(std::static_pointer_cast<rt::TextAsset>(first)->Text(), "first");
    EXPECT_EQ(Load("a"), first);
    // The kind is not part of the key: asking for Json returns the text asset already cached.
    EXPECT_EQ(cache.LoadAsset("a", rt::AssetKind::Json), first);
    EXPECT_EQ(cache.CachedPaths(), (std::vector<std::string>{"a"}));
}

TEST_F(ResManagerTest, EmptyPathGivesNothingAndIsNotCached) {
    // Unlike a path that finds no file, an empty path leaves no entry behind.
    EXPECT_EQ(Load(""), nullptr);
    EXPECT_TRUE(cache.CachedPaths().empty());
}

TEST_F(ResManagerTest, PathThatFoundNothingIsCachedEmpty) {
    EXPECT_EQ(Load("late"), nullptr);
    Write("late");
    EXPECT_EQ(Load("late"), nullptr);  // the platform is not asked again
    // Drops the remembered miss, so that the next request looks for the file and finds it.
    cache.UnLoadAsset("late");
    EXPECT_NE(Load("late"), nullptr);
}

TEST_F(ResManagerTest, ANewPathNeverEvictsButTheNextCachedRequestDoes) {
    // Held by the test, so that their release is visible.
    const auto loaded = Fill(51);
    EXPECT_EQ(cache.CachedPaths().size(), 51u);
    // A hit on p10 with 51 entries evicts one, the oldest, p0.
    EXPECT_EQ(Load(PathOf(10)), loaded[10]);
    EXPECT_EQ(cache.CachedPaths().size(), 50u);
    EXPECT_EQ(cache.CachedPaths().front(), PathOf(1));
    EXPECT_FALSE(loaded[0]->Loaded());
    EXPECT_TRUE(loaded[1]->Loaded());
}

TEST_F(ResManagerTest, EvictionTakesTheFirstLoadedHoweverOftenItWasAskedFor) {
    Fill(3);
    for (int i = 0; i < 5; ++i)
        Load(PathOf(0));
    for (int i = 3; i < 52; ++i) {
        Write(PathOf(i));
        Load(PathOf(i));
    }
    ASSERT_EQ(cache.CachedPaths().size(), 52u);
    // With p0 to p51 cached, this hit evicts two entries, p0 and p1. The five earlier requests for
    // p0 did not protect it, because age counts from loading and not from use.
    Load(PathOf(2));
    EXPECT_EQ(cache.CachedPaths().size(), 50u);
    EXPECT_EQ(cache.CachedPaths().front(), PathOf(2));
}

TEST_F(ResManagerTest, ARequestWhoseEvictionTakesItsOwnPathLoadsItAgain) {
    const auto loaded = Fill(51);
    // p0 is cached, so the request trims 51 entries to 50 and thereby drops p0 itself. Loading it
    // again brings the count back to 51.
    auto again = Load(PathOf(0));
    EXPECT_FALSE(loaded[0]->Loaded());  // released by the eviction it ran
    // p0 itself was the oldest: it is loaded afresh as the youngest.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Loaded());
    EXPECT_EQ(cache.CachedPaths().back(), PathOf(0));
    EXPECT_EQ(cache.CachedPaths().front(), PathOf(1));
    EXPECT_EQ(cache.CachedPaths().size(), 51u);
}

TEST_F(ResManagerTest, UnloadedPathLoadsAgainAtTheYoungEnd) {
    Fill(3);
    auto held = Load(PathOf(0));
    cache.UnLoadAsset(PathOf(0));
    // Unloading a single path releases the asset even though the test still holds a pointer to it.
    EXPECT_FALSE(held->Loaded());
    EXPECT_EQ(cache.CachedPaths(), (std::vector<std::string>{PathOf(1), PathOf(2)}));
    auto fresh = Load(PathOf(0));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Loaded());
    EXPECT_EQ(cache.CachedPaths(), (std::vector<std::string>{PathOf(1), PathOf(2), PathOf(0)}));
}

TEST_F(ResManagerTest, UnloadingAnUnknownPathDoesNothing) {
    Fill(2);
    cache.UnLoadAsset("unknown");
    EXPECT_EQ(cache.CachedPaths(), (std::vector<std::string>{PathOf(0), PathOf(1)}));
}

TEST_F(ResManagerTest, UnLoadAllEmptiesTheCacheAndReleasesWhatNothingHolds) {
    Fill(3);
    auto held = Load(PathOf(1));
    // A weak pointer does not keep the asset alive, so its expiry shows that the cache had the
    // last reference.
    std::weak_ptr<rt::Asset> unheld = Load(PathOf(2));
    cache.UnLoadAll();
    EXPECT_TRUE(cache.CachedPaths().empty());
    // Unlike UnLoadAsset, clearing the whole cache leaves an asset loaded while someone else holds
    // it.
    EXPECT_TRUE(held->Loaded());
    EXPECT_TRUE(unheld.expired());
    EXPECT_TRUE(Load(PathOf(2)));
    EXPECT_EQ(cache.CachedPaths(), (std::vector<std::string>{PathOf(2)}));
}

}  // namespace
}  // namespace velmora

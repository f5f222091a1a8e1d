/*
 * Checks how AppPaths chooses the data folder, prepares it and searches upward for a file. The
 * choice tests pass DataDir an environment built from a map, so the variables of the machine
 * running them play no part. The file tests work on real folders and files below the TestWorld's
 * data folder.
 */
#include "app/AppPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>

#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using velmora::AppPaths;

AppPaths::GetEnv Env(std::map<std::string, std::string> vars) {
    // Captures the map by copy, because the returned function is called after the parameter is
    // gone.
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
}

// One choice of folder: the option's value, the environment and the path that should result. No
// expected path means that DataDir must refuse.
struct DataDirCase {
    std::optional<std::string> given;
    std::map<std::string, std::string> env;
    std::optional<std::string> expected;

    friend void PrintTo(const DataDirCase& c, std::ostream* out) {
        *out << "given=" << c.given.value_or("-");
        for (const auto& [name, value] : c.env)
            *out << " " << name << "=" << value;
    }
};

class DataDirChoice : public testing::TestWithParam<DataDirCase> {};

TEST_P(DataDirChoice, FollowsTheGivenThenXdgThenHome) {
    std::string error;
    auto dir = AppPaths::DataDir(GetParam().given, Env(GetParam().env), &error);
    if (GetParam().expected) {
        ASSERT_TRUE(dir) << error;
        EXPECT_EQ(dir->string(), *GetParam().expected);
    } else {
        EXPECT_FALSE(dir);
        // A refusal has to name the option with which the user can supply a folder.
        EXPECT_NE(error.find("--data-dir"), std::string::npos);
    }
}

// A given folder wins and is used as it stands, while the variables get "velmora" added below
// them. A relative XDG_DATA_HOME is passed over in favour of HOME, and a relative HOME counts as
// none.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirChoice,
    testing::Values(
        DataDirCase{"mine", {{"XDG_DATA_HOME", "/x"}}, "mine"},
        DataDirCase{std::nullopt, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/velmora"},
        DataDirCase{std::nullopt, {{"HOME", "/h"}}, "/h/.local/share/velmora"},
        DataDirCase{
            std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, "/h/.local/share/velmora"},
        DataDirCase{std::nullopt, {}, std::nullopt},
        DataDirCase{std::nullopt, {{"HOME", "rel"}}, std::nullopt}));

class AppPathsFiles : public testing::Test {
protected:
    testing_support::TestWorld test;
    fs::path Root() const { return test.DataDir(); }
};

TEST_F(AppPathsFiles, PrepareMakesAMissingFolderAndAcceptsAnExistingOne) {
    fs::path dir = Root() / "a" / "b";
    std::string error;
    ASSERT_TRUE(AppPaths::PrepareDataDir(dir, &error)) << error;
    EXPECT_TRUE(fs::is_directory(dir));
    // The folder now exists from the call above, which must not count as a failure.
    EXPECT_TRUE(AppPaths::PrepareDataDir(dir, &error)) << error;
}

TEST_F(AppPathsFiles, PrepareRefusesAFile) {
    fs::path file = Root() / "plain";
    std::ofstream(file) << "x";
    std::string error;
    EXPECT_FALSE(AppPaths::PrepareDataDir(file, &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
    // The refusal must leave the file in place, not replace it with a folder.
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(AppPathsFiles, FindUpTakesTheNearestParent) {
    // The nearer config folder has no settings.json yet, so a search that stopped at the first
    // config folder would fail here.
    fs::create_directories(Root() / "build" / "default" / "config");
    fs::create_directories(Root() / "config");
    std::ofstream(Root() / "config" / "settings.json") << "{}";
    auto found = AppPaths::FindUp(Root() / "build" / "default", "config/settings.json");
    ASSERT_TRUE(found);
    // Both sides are made canonical, so links or different spellings of one path do not matter.
    EXPECT_EQ(fs::canonical(*found), fs::canonical(Root() / "config" / "settings.json"));

    // With the file in the starting folder too, that copy must win over the one higher up.
    std::ofstream(Root() / "build" / "default" / "config" / "settings.json") << "{}";
    found = AppPaths::FindUp(Root() / "build" / "default", "config/settings.json");
    ASSERT_TRUE(found);
    EXPECT_EQ(fs::canonical(*found),
              fs::canonical(Root() / "build" / "default" / "config" / "settings.json"));
}

TEST_F(AppPathsFiles, FindUpAnswersEmptyWhenNoParentHasIt) {
    // The call sets no upper limit to the search, so the name is one that folders above Root are
    // unlikely to hold.
    EXPECT_FALSE(AppPaths::FindUp(Root(), "no-such-dir-velmora/none.json"));
}

}  // namespace

/*
 * Checks how ManagerVars is read from the JSON resource ManagerVarsContainer. Tests point the
 * resource root either at the shipped assets or at a temporary folder, then call GetManagerVars
 * and look at the fields and the captured log. Together they set the rules for bad input: a broken
 * reference leaves an empty place, a bad field keeps its default, and a missing or unreadable
 * record gives null.
 */
#include "userstate/ManagerVars.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/platform/Resources.h"
#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

class ManagerVarsTest : public ::testing::Test {
protected:
    // An assets folder holding the given record, a flag picture and a clip.
    void UseRecord(const std::string& json) {
        std::filesystem::create_directories(assets.Path() / "pics");
        // copy_file throws when the target exists, so UseRecord can be called once per test.
        std::filesystem::copy_file(std::filesystem::path(VELMORA_ASSETS_DIR) / "flags" / "us.png",
                                   assets.Path() / "pics" / "us.png");
        const auto wav = testing_support::MakeWav(0.25);
        std::ofstream(assets.File("jump.wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()),
                   static_cast<std::streamsize>(wav.size()));
        // The temporary stream closes at the end of the statement, so the record is complete on
        // disk before the root is switched to this folder.
        std::ofstream(assets.File("ManagerVarsContainer.json")) << json;
        rt::Resources::SetRoot(assets.Path());
    }

    testing_support::TestWorld world;
    testing_support::TempDir assets;
};

TEST_F(ManagerVarsTest, ShippedRecordLoadsWithItsPositionsAndEmptyLists) {
    rt::Resources::SetRoot(VELMORA_ASSETS_DIR);
    testing_support::LogCapture log;
    auto vars = ManagerVars::GetManagerVars();
    ASSERT_TRUE(vars);
    EXPECT_FLOAT_EQ(vars->nextXPos, 0.554f);
    EXPECT_FLOAT_EQ(vars->nextYPos, 0.645f);
    EXPECT_TRUE(vars->bgThemeSpriteList.empty());
    EXPECT_TRUE(vars->skinPrice.empty());
    EXPECT_FALSE(vars->characterPre);
    EXPECT_EQ(vars->jumpClip, nullptr);
    // Empty lists and unset references in the shipped record are normal and must not be logged.
    EXPECT_TRUE(log.Lines().empty());
    // A second call gives the same object, not a new copy.
    EXPECT_EQ(ManagerVars::GetManagerVars(), vars);
}

TEST_F(ManagerVarsTest, ReferencesLoadByPathAndMissingOnesKeepTheirPlace) {
    // Registered before the record is loaded, so that "Prefabs/Diamond" can be found;
    // "Prefabs/None" is left unregistered on purpose to give an empty entry.
    rt::Resources::RegisterPrefab("Prefabs/Diamond", [](rt::GameObject* parent) -> rt::GameObject& {
        return rt::GameObject::Create("Diamond", parent);
    });
    UseRecord(R"({
        "skinSpriteList": ["pics/us", "pics/missing", null],
        "diamondPre": "Prefabs/Diamond",
        "winterPlatformGroup": ["Prefabs/Diamond", "Prefabs/None"],
        "skinNameList": ["red", "蓝"],
        "skinPrice": [0, 250, 2147483647],
        "jumpClip": "jump",
        "musicOn": "pics/us",
        "nextXPos": 1.5
    })");
    auto vars = ManagerVars::GetManagerVars();
    ASSERT_TRUE(vars);
    // The missing path and the null both leave a null sprite, so the list keeps three entries and
    // the indices don't shift.
    ASSERT_EQ(vars->skinSpriteList.size(), 3u);
    ASSERT_TRUE(vars->skinSpriteList[0]);
    EXPECT_GT(vars->skinSpriteList[0]->Width(), 0);
    EXPECT_EQ(vars->skinSpriteList[1], nullptr);
    EXPECT_EQ(vars->skinSpriteList[2], nullptr);
    ASSERT_TRUE(vars->diamondPre);
    EXPECT_EQ(rt::Instantiate(vars->diamondPre, nullptr).Name(), "Diamond");
    ASSERT_EQ(vars->winterPlatformGroup.size(), 2u);
    EXPECT_TRUE(vars->winterPlatformGroup[0]);
    EXPECT_FALSE(vars->winterPlatformGroup[1]);
    EXPECT_EQ(vars->skinNameList, (std::vector<std::string>{"red", "蓝"}));
    EXPECT_EQ(vars->skinPrice, (std::vector<int32_t>{0, 250, 2147483647}));
    ASSERT_TRUE(vars->jumpClip);
    EXPECT_NEAR(vars->jumpClip->Length(), 0.25f, 0.01f);
    // Two fields naming one path share one sprite object.
    EXPECT_EQ(vars->musicOn, vars->skinSpriteList[0]);
    EXPECT_FLOAT_EQ(vars->nextXPos, 1.5f);
    // The record leaves nextYPos out, so it keeps its default.
    EXPECT_FLOAT_EQ(vars->nextYPos, 0.645f);
}

// One bad element drops its whole list: 2147483648 is one more than an int32_t holds, so skinPrice
// ends up empty instead of holding just the 1.
TEST_F(ManagerVarsTest, FieldsOfTheWrongFormKeepTheirDefaultsAndTheRestLoads) {
    UseRecord(R"({
        "skinPrice": [1, 2147483648],
        "skinNameList": ["ok", 3],
        "bgThemeSpriteList": "pics/us",
        "musicOff": 7,
        "nextYPos": "far",
        "nextXPos": 2,
        "speed": 9,
        "musicOn": "pics/us"
    })");
    testing_support::LogCapture log;
    auto vars = ManagerVars::GetManagerVars();
    ASSERT_TRUE(vars);
    EXPECT_TRUE(vars->skinPrice.empty());
    EXPECT_TRUE(vars->skinNameList.empty());
    EXPECT_TRUE(vars->bgThemeSpriteList.empty());
    EXPECT_EQ(vars->musicOff, nullptr);
    EXPECT_FLOAT_EQ(vars->nextYPos, 0.645f);
    // A whole number is accepted for a float field.
    EXPECT_FLOAT_EQ(vars->nextXPos, 2.0f);
    EXPECT_TRUE(vars->musicOn);
    // The log must name each refused field in quotes, and also "speed", which the record doesn't
    // know.
    for (const char* field :
         {"skinPrice", "skinNameList", "bgThemeSpriteList", "musicOff", "nextYPos", "speed"})
        EXPECT_TRUE(log.Contains(std::string("\"") + field + "\"")) << field;
}

TEST_F(ManagerVarsTest, MissingResourceGivesNull) {
    rt::Resources::SetRoot(assets.Path());
    testing_support::LogCapture log;
    EXPECT_EQ(ManagerVars::GetManagerVars(), nullptr);
    EXPECT_TRUE(log.Contains("ManagerVarsContainer"));
}

TEST_F(ManagerVarsTest, ResourceThatIsNoRecordGivesNull) {
    // The first text is valid JSON but an array instead of an object; the second doesn't parse.
    for (const char* text : {"[1, 2]", "{ not json"}) {
        testing_support::TempDir other;
        std::ofstream(other.File("ManagerVarsContainer.json")) << text;
        rt::Resources::SetRoot(other.Path());
        // Both rounds ask for the same resource name, so unused assets are dropped before each
        // load.
        rt::Resources::UnloadUnusedAssets();
        testing_support::LogCapture log;
        EXPECT_EQ(ManagerVars::GetManagerVars(), nullptr) << text;
        EXPECT_TRUE(log.Contains("ManagerVarsContainer")) << text;
    }
}

}  // namespace
}  // namespace velmora

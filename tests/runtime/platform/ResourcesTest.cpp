#include "runtime/platform/Resources.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "runtime/core/AudioClip.h"
#include "runtime/core/JsonAsset.h"
#include "runtime/core/PrefabAsset.h"
#include "runtime/core/Sprite.h"
#include "runtime/core/TextAsset.h"
#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// An assets folder of its own, with one file of each kind.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 128};
        fs::create_directories(Root() / "flags");
        ASSERT_TRUE(stbi_write_png((Root() / "flags/xx.png").string().c_str(), 2, 1, 4, pixels, 8));
        WriteFile(Root() / "Audio/click.wav", MakeWav(0.5));
        WriteFile(Root() / "Audio/theme.ogg", MakeOggVorbisHeaders(44100, 2, 441000));
        WriteFile(Root() / "notes.txt", std::string("line one\nline two"));
        WriteFile(Root() / "ManagerVarsContainer.json",
                  std::string(R"({"zeta": 1, "alpha": [2]})"));
        WriteFile(m_dir.Path() / "outside.txt", std::string("secret"));
        rt::Resources::SetRoot(Root());
    }
    fs::path Root() const { return m_dir.Path() / "assets"; }

    TempDir m_dir;
};

TEST_F(ResourcesTest, LoadsEachKindByPathWithOrWithoutItsExtension) {
    auto sprite = rt::Resources::Load<rt::Sprite>("flags/xx");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 2);
    EXPECT_EQ(sprite->Height(), 1);
    EXPECT_EQ(sprite->Image().pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_EQ(sprite->Name(), "xx");
    EXPECT_TRUE(rt::Resources::Load<rt::Sprite>("flags/xx.png"));

    auto click = rt::Resources::Load<rt::AudioClip>("Audio/click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->Length(), 0.5f);
    EXPECT_EQ(click->Name(), "click");
    auto theme = rt::Resources::Load<rt::AudioClip>("Audio/theme");
    ASSERT_TRUE(theme);
    EXPECT_FLOAT_EQ(theme->Length(), 10.0f);

    auto text = rt::Resources::Load<rt::TextAsset>("notes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "line one\nline two");

    auto record = rt::Resources::Load<rt::JsonAsset>("ManagerVarsContainer");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Json().dump(), R"({"zeta":1,"alpha":[2]})");
}

TEST_F(ResourcesTest, GivesTheSameObjectUntilItIsUnloaded) {
    auto first = rt::Resources::Load<rt::TextAsset>("notes.txt");
    EXPECT_EQ(rt::Resources::Load<rt::TextAsset>("notes.txt"), first);

    WriteFile(Root() / "notes.txt", std::string("changed"));
    rt::Resources::UnloadAsset(first);
    EXPECT_FALSE(first->Loaded());
    EXPECT_EQ(first->Text(), "");
    auto again = rt::Resources::Load<rt::TextAsset>("notes.txt");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->Text(), "changed");
}

TEST_F(ResourcesTest, UnloadUnusedAssetsReleasesOnlyWhatNothingHolds) {
    auto held = rt::Resources::Load<rt::AudioClip>("Audio/click");
    std::weak_ptr<rt::Asset> dropped = rt::Resources::Load("notes", rt::AssetKind::Text);
    EXPECT_EQ(rt::Resources::LoadedCount(), 2u);
    rt::Resources::UnloadUnusedAssets();
    EXPECT_EQ(rt::Resources::LoadedCount(), 1u);
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(held->Loaded());
    EXPECT_EQ(rt::Resources::Load<rt::AudioClip>("Audio/click"), held);
}

TEST_F(ResourcesTest, ReadKeepsOnlyWhatWasLoadedBefore) {
    auto once = rt::Resources::Read<rt::Sprite>("flags/xx");
    ASSERT_TRUE(once);
    EXPECT_GT(once->Width(), 0);
    EXPECT_EQ(rt::Resources::LoadedCount(), 0u);
    EXPECT_NE(rt::Resources::Read<rt::Sprite>("flags/xx"), once);

    auto kept = rt::Resources::Load<rt::Sprite>("flags/xx");
    EXPECT_EQ(rt::Resources::Read<rt::Sprite>("flags/xx"), kept);
    EXPECT_EQ(rt::Resources::LoadedCount(), 1u);

    LogCapture log;
    EXPECT_EQ(rt::Resources::Read<rt::Sprite>("../outside"), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Each bad request gives null and one log line, and nothing outside the
// assets folder is read.
TEST_F(ResourcesTest, MissingForbiddenOrUndecodableAssetsGiveNull) {
    WriteFile(Root() / "bad.png", std::string("not a png"));
    WriteFile(Root() / "bad.wav", std::string("RIFF....WAVEjunk"));
    WriteFile(Root() / "bad.json", std::string(R"({"a": )"));
    const std::vector<std::pair<std::string, rt::AssetKind>> cases{
        {"missing", rt::AssetKind::Sprite},
        {"notes", rt::AssetKind::Sprite},
        {"../outside", rt::AssetKind::Text},
        {"Audio/../../outside", rt::AssetKind::Text},
        {(m_dir.Path() / "outside").string(), rt::AssetKind::Text},
        {"", rt::AssetKind::Text},
        {"bad", rt::AssetKind::Sprite},
        {"bad", rt::AssetKind::AudioClip},
        {"bad", rt::AssetKind::Json},
        {"no-such-template", rt::AssetKind::Prefab},
    };
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(rt::Resources::Load(path, kind), nullptr);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_EQ(rt::Resources::LoadedCount(), 0u);
}

TEST_F(ResourcesTest, TemplateObjectsAreBuiltFromTheirRegisteredBuilder) {
    TestWorld world;
    rt::Resources::RegisterPrefab("Prefabs/Item", [](rt::GameObject* parent) -> rt::GameObject& {
        return rt::GameObject::Create("Item", parent);
    });
    auto prefab = rt::Resources::Load<rt::PrefabAsset>("Prefabs/Item");
    ASSERT_TRUE(prefab);
    auto& parent = rt::GameObject::Create("List");
    rt::GameObject& copy = rt::Instantiate(prefab->Builder(), &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Name(), "Item");
}

TEST(Resources, FindsThePackagedAssetsFolderByDefault) {
    EXPECT_TRUE(fs::equivalent(rt::Resources::Root(), VELMORA_ASSETS_DIR));
    auto flag = rt::Resources::Load<rt::Sprite>("flags/jp.png");
    ASSERT_TRUE(flag);
    EXPECT_GT(flag->Width(), 0);
    EXPECT_EQ(flag->Image().pixels.size(), static_cast<size_t>(flag->Width()) * flag->Height() * 4);
}

}  // namespace

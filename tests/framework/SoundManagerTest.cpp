#include "framework/SoundManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Application.h"
#include "runtime/platform/Prefs.h"
#include "runtime/platform/Resources.h"
#include "support/AudioFiles.h"
#include "support/FreshProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

// An assets folder with "Audio/" clips of known lengths.
class AudioAssets {
public:
    AudioAssets() {
        std::filesystem::create_directories(m_dir.Path() / "Audio");
        Clip("click", 0.5);
        Clip("coin", 0.5);
        Clip("alarm", 1.0);
        Clip("theme", 2.0);
        Clip("other", 2.0);
        rt::Resources::SetRoot(m_dir.Path());
    }
    void Clip(const std::string& name, double seconds) {
        const auto bytes = testing_support::MakeWav(seconds);
        std::ofstream(m_dir.File("Audio/" + name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const testing_support::TempDir& Dir() const { return m_dir; }

private:
    testing_support::TempDir m_dir;
};

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() { rt::AudioDevice::Start(rt::AudioDevice::Choice::Silent); }

    SoundManager& Manager() { return SoundManager::Instance(); }
    // The manager's own sources: the music source, then the effect source.
    rt::AudioSource& MusicSource() {
        return *Manager().GameObject().GetComponents<rt::AudioSource>().at(0);
    }
    rt::AudioSource& EffectSource() {
        return *Manager().GameObject().GetComponents<rt::AudioSource>().at(1);
    }

    testing_support::TestWorld world;
    AudioAssets assets;
    rt::Prefs& store = rt::Prefs::Instance();
};

TEST_F(SoundManagerTest, StartsWithBothSwitchesOnAndItsSourcesSetUp) {
    SoundManager& manager = Manager();
    EXPECT_EQ(manager.GameObject().Name(), "SoundManager");
    EXPECT_TRUE(manager.Sound());
    EXPECT_TRUE(manager.Music());
    EXPECT_TRUE(MusicSource().Loop());
    EXPECT_FALSE(MusicSource().PlayOnAwake());
    EXPECT_FLOAT_EQ(manager.BGMVolume(), 0.75f);
    EXPECT_FALSE(EffectSource().Loop());
    EXPECT_FALSE(EffectSource().PlayOnAwake());
    EXPECT_FLOAT_EQ(EffectSource().Volume(), 1.0f);
    EXPECT_EQ(manager.PoolSize(), 0u);
}

TEST_F(SoundManagerTest, SwitchesAreStoredAsBooleanText) {
    Manager().SetSound(false);
    Manager().SetMusic(true);
    EXPECT_EQ(store.GetString("SOUND"), "false");
    EXPECT_EQ(store.GetString("MUSIC"), "true");
}

TEST(SoundManagerRuns, SwitchesSurviveARestartAndTheVolumeDoesNot) {
    AudioAssets assets;
    testing_support::TempDir data;
    auto run = [&](const std::function<std::string(SoundManager&)>& body) {
        return testing_support::RunInFreshProcess([&] {
            rt::Application::SetPersistentDataPath(data.Path().string());
            rt::Debug::SetEchoToStderr(false);
            rt::World world;
            return body(SoundManager::Instance());
        });
    };
    EXPECT_EQ(run([](SoundManager& manager) {
                  manager.SetSound(false);
                  manager.SetMusic(false);
                  manager.SetBGMVolume(0.25f);
                  return std::string("done");
              }),
              "done");
    EXPECT_EQ(run([](SoundManager& manager) {
                  return std::string(manager.Sound() ? "on" : "off") + " " +
                         (manager.Music() ? "on" : "off") + " " +
                         std::to_string(manager.BGMVolume());
              }),
              "off off 0.750000");
}

TEST_F(SoundManagerTest, OverlappingEffectsGrowThePoolAndAFinishedSourceIsReused) {
    SoundManager& manager = Manager();
    manager.PlayAudio("click");
    manager.PlayAudio("coin");
    manager.PlayAudio("click");
    EXPECT_EQ(manager.PoolSize(), 3u);
    const auto children = manager.GameObject().Children();
    ASSERT_EQ(children.size(), 3u);
    for (const rt::GameObject* child : children)
        EXPECT_EQ(child->Name(), "Sound_");
    world.Advance(0.6);
    manager.PlayAudio("alarm");
    EXPECT_EQ(manager.PoolSize(), 3u);
    EXPECT_TRUE(children[0]->GetComponent<rt::AudioSource>()->IsPlaying());
}

TEST_F(SoundManagerTest, SoundOffGatesEffectsButNotStoppingTheLoop) {
    SoundManager& manager = Manager();
    manager.PlayLoopAuido("alarm");
    manager.PlayAudio("click");
    EXPECT_TRUE(EffectSource().IsPlaying());
    EXPECT_TRUE(EffectSource().Loop());

    manager.SetSound(false);
    EXPECT_FALSE(EffectSource().IsPlaying());
    manager.PlayAudio("coin");
    manager.PlayAudio("coin", {1, 0, 0});
    manager.PlayLoopAuido("alarm");
    EXPECT_EQ(manager.PoolSize(), 1u);
    EXPECT_FALSE(EffectSource().IsPlaying());
    EXPECT_EQ(rt::Find("One shot audio"), nullptr);
    // StopAllAudio is gated too: the pool source keeps playing.
    manager.StopAllAudio();
    EXPECT_TRUE(manager.GameObject().Children()[0]->GetComponent<rt::AudioSource>()->IsPlaying());
}

TEST_F(SoundManagerTest, TurningSoundOnLeavesEverythingAsItIs) {
    SoundManager& manager = Manager();
    manager.PlayLoopAuido("alarm");
    manager.SetSound(true);
    EXPECT_TRUE(EffectSource().IsPlaying());
}

TEST_F(SoundManagerTest, StopLoopAudioEndsALoopThatWouldGoOn) {
    SoundManager& manager = Manager();
    manager.PlayLoopAuido("alarm");
    world.Advance(3.0);
    EXPECT_TRUE(EffectSource().IsPlaying());
    manager.StopLoopAudio();
    EXPECT_FALSE(EffectSource().IsPlaying());
    EXPECT_FALSE(EffectSource().Loop());
}

TEST_F(SoundManagerTest, StopAllAudioStopsThePoolOnly) {
    SoundManager& manager = Manager();
    manager.PlayBGM("theme");
    manager.PlayLoopAuido("alarm");
    manager.PlayAudio("click");
    manager.PlayAudio("coin");
    manager.StopAllAudio();
    for (const rt::GameObject* child : manager.GameObject().Children())
        EXPECT_FALSE(child->GetComponent<rt::AudioSource>()->IsPlaying());
    EXPECT_TRUE(EffectSource().IsPlaying());
    EXPECT_TRUE(manager.isBGMPlaying());
}

TEST_F(SoundManagerTest, MusicLoopsAndTheSameNameDoesNotRestartIt) {
    SoundManager& manager = Manager();
    manager.PlayBGM("theme");
    world.Advance(5.0);
    EXPECT_TRUE(manager.isBGMPlaying());
    MusicSource().Stop();
    manager.PlayBGM("theme");
    EXPECT_FALSE(manager.isBGMPlaying());
    manager.PlayBGM("other");
    EXPECT_TRUE(manager.isBGMPlaying());
    EXPECT_EQ(MusicSource().Clip()->Name(), "other");
}

TEST_F(SoundManagerTest, MusicOffClearsAndStopsTheMusicForGood) {
    SoundManager& manager = Manager();
    manager.PlayBGM("theme");
    manager.SetMusic(false);
    EXPECT_FALSE(manager.isBGMPlaying());
    EXPECT_EQ(MusicSource().Clip(), nullptr);
    manager.PlayBGM();
    manager.PlayBGM("theme");
    EXPECT_FALSE(manager.isBGMPlaying());
    manager.SetMusic(true);
    manager.PlayBGM();
    EXPECT_FALSE(manager.isBGMPlaying());
}

TEST_F(SoundManagerTest, PlayBGMWithoutANameFollowsTheSwitch) {
    SoundManager& manager = Manager();
    manager.PlayBGM("theme");
    MusicSource().Stop();
    manager.PlayBGM();
    EXPECT_TRUE(manager.isBGMPlaying());
}

TEST_F(SoundManagerTest, MissingClipsAreLoggedAndChangeNothing) {
    SoundManager& manager = Manager();
    manager.PlayBGM("theme");
    manager.PlayLoopAuido("alarm");
    testing_support::LogCapture log;
    manager.PlayAudio("nothing");
    manager.PlayAudio("nothing", {0, 0, 1});
    manager.PlayLoopAuido("nothing");
    manager.PlayBGM("nothing");
    manager.PlayAudio("");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Audio/nothing路径存在错误", "路径存在错误", "路径存在错误",
                                        "路径存在错误", "Audio/路径存在错误"}));
    EXPECT_EQ(manager.PoolSize(), 0u);
    EXPECT_EQ(EffectSource().Clip()->Name(), "alarm");
    EXPECT_TRUE(EffectSource().IsPlaying());
    // The music restarts on the clip it had.
    EXPECT_EQ(MusicSource().Clip()->Name(), "theme");
    EXPECT_TRUE(manager.isBGMPlaying());
}

TEST_F(SoundManagerTest, PlayAtAPositionUsesATemporaryPannedSource) {
    SoundManager& manager = Manager();
    manager.PlayAudio("click", {3, 0, 3});
    rt::GameObject* temporary = rt::Find("One shot audio");
    ASSERT_NE(temporary, nullptr);
    auto* source = temporary->GetComponent<rt::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PanStereo(), std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(manager.PoolSize(), 0u);
    world.Advance(0.6);
    EXPECT_EQ(rt::Find("One shot audio"), nullptr);

    manager.PlayAudio("click", {-2, 5, 0});
    EXPECT_FLOAT_EQ(rt::Find("One shot audio")->GetComponent<rt::AudioSource>()->PanStereo(),
                    -1.0f);
}

}  // namespace
}  // namespace velmora

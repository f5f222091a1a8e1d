#include "runtime/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/World.h"
#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace testing_support;

std::shared_ptr<rt::AudioClip> Clip(double seconds, const std::string& path = "Audio/clip.wav") {
    auto bytes = MakeWav(seconds);
    auto info = rt::AudioFileInfo::Read(bytes);
    return std::make_shared<rt::AudioClip>(path, bytes, *info);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { rt::AudioDevice::Start(rt::AudioDevice::Choice::Silent); }
    rt::AudioSource& NewSource(const std::string& name = "Speaker") {
        auto& source = rt::GameObject::Create(name).AddComponent<rt::AudioSource>();
        source.SetPlayOnAwake(false);
        return source;
    }
    TestWorld m_world;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOrUntilStoppedWhenLooping) {
    auto& source = NewSource();
    source.SetClip(Clip(0.5));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    m_world.Advance(0.4);
    EXPECT_TRUE(source.IsPlaying());
    m_world.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    m_world.Advance(3.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    auto& source = NewSource();
    source.PlayOneShot(Clip(0.3));
    m_world.Advance(0.2);
    source.PlayOneShot(Clip(0.3));
    m_world.Advance(0.2);
    EXPECT_TRUE(source.IsPlaying());  // the second one still sounds
    m_world.Advance(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(Clip(1.0));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlayAndDeactivatingStopsIt) {
    auto& source = NewSource();
    source.SetClip(Clip(5.0));
    source.Play();
    source.GameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);

    source.SetPlayOnAwake(true);
    source.GameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPanAreClampedAndMuteSilencesWithoutStopping) {
    auto& source = NewSource();
    source.SetVolume(1.7f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetPanStereo(-3.0f);
    EXPECT_EQ(source.PanStereo(), -1.0f);
    LogCapture log;
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(log.Lines().size(), 1u);

    source.SetClip(Clip(2.0));
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Mute());
}

TEST_F(AudioSourceTest, PlayClipAtPointUsesATemporaryObjectThatGoesWhenTheClipEnds) {
    rt::AudioSource::PlayClipAtPoint(Clip(0.5), {1.0f, 2.0f, 3.0f});
    rt::GameObject* temporary = rt::Find("One shot audio");
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(temporary->GetComponent<rt::AudioSource>()->IsPlaying());
    m_world.Advance(0.6);
    EXPECT_EQ(rt::Find("One shot audio"), nullptr);
}

// SDL's dummy driver mixes in real time without a sound card, so the real
// backend runs here exactly as on a desktop.
TEST(AudioDevice, PlaysThroughSdlMixerWhenADeviceOpens) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestWorld world;
    rt::AudioBackend& backend = rt::AudioDevice::Start();
    ASSERT_FALSE(backend.IsSilent()) << backend.Name();

    auto& source = rt::GameObject::Create("Speaker").AddComponent<rt::AudioSource>();
    source.SetClip(Clip(5.0));
    source.SetPanStereo(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // More one-shots than the mixer's first channels.
    for (int i = 0; i < 20; ++i)
        source.PlayOneShot(Clip(5.0));
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();

    source.PlayOneShot(Clip(0.05));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source.IsPlaying());
    rt::AudioDevice::Shutdown();
}

TEST(AudioDevice, FallsBackToSilenceWhenNoDeviceOpens) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_TRUE(rt::AudioDevice::Start().IsSilent());
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace

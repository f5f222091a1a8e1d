#include <gtest/gtest.h>

#include "framework/SoundManager.h"
#include "runtime/audio/AudioDevice.h"
#include "support/TestWorld.h"
#include "userstate/PlayerPrefs.h"

namespace velmora {
namespace {

// The sound manager sits below the typed store and keeps its two switches
// itself; the entries must read the same through either.
TEST(SoundSwitchEncoding, SoundManagerAndPlayerPrefsAgree) {
    testing_support::TestWorld world;
    rt::AudioDevice::Start(rt::AudioDevice::Choice::Silent);
    PlayerPrefs::SetBool("SOUND", false);
    PlayerPrefs::SetString("MUSIC", "True");  // only "true" reads as true
    SoundManager& manager = SoundManager::Instance();
    EXPECT_FALSE(manager.Sound());
    EXPECT_FALSE(manager.Music());
    manager.SetSound(true);
    EXPECT_TRUE(PlayerPrefs::GetBool("SOUND", false));
    manager.SetMusic(false);
    EXPECT_FALSE(PlayerPrefs::GetBool("MUSIC", true));
}

}  // namespace
}  // namespace velmora

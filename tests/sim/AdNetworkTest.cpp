#include "sim/AdNetwork.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/platform/DevicePanel.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/Focus.h"
#include "sim/Phone.h"
#include "support/TestWorld.h"

namespace {

using Fill = sim::AdNetwork::Fill;
using UnitState = sim::AdNetwork::UnitState;

const std::string kKey(86, 'k');
const std::string kUnit = "0123456789abcdef";

struct AdNetworkTest : testing::Test {
    testing_support::TestWorld world;
    std::shared_ptr<sim::Phone> phone = sim::Phone::Install();
    sim::AdNetwork& ads = phone->Ads();
    std::vector<std::string> events;

    AdNetworkTest() {
        phone->AttachScreen();
        ads.SdkInitialized +=
            [this](const rt::AdSdkConfiguration&) { events.push_back("initialized"); };
        ads.InterstitialLoaded += [this](const std::string&) { events.push_back("i-loaded"); };
        ads.InterstitialLoadFailed += [this](const std::string&, const rt::AdError& e) {
            events.push_back("i-failed " + std::to_string(e.code));
        };
        ads.InterstitialFailedToDisplay += [this](const std::string&, const rt::AdError&) {
            events.push_back("i-display-failed");
        };
        ads.InterstitialHidden += [this](const std::string&) { events.push_back("i-hidden"); };
        ads.RewardedAdLoaded += [this](const std::string&) { events.push_back("r-loaded"); };
        ads.RewardedAdDisplayed += [this](const std::string&) { events.push_back("r-displayed"); };
        ads.RewardedAdHidden += [this](const std::string&) { events.push_back("r-hidden"); };
        ads.RewardedAdReceivedReward +=
            [this](const std::string&, const rt::AdReward&) { events.push_back("reward"); };
    }
    void Start() {
        ads.SetSdkKey(kKey);
        ads.InitializeSdk();
        world.Frames(1);
    }
};

TEST_F(AdNetworkTest, StartsOnlyWithAKeyOfItsFormAndNeverInsideTheRequest) {
    ads.SetSdkKey("not-a-key");
    ads.InitializeSdk();
    world.Frames(2);
    EXPECT_FALSE(ads.Initialized());
    ads.SetSdkKey(kKey);
    ads.InitializeSdk();
    EXPECT_TRUE(events.empty());
    world.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});
}

TEST_F(AdNetworkTest, LoadsBeforeTheStartOrForABadUnitFail) {
    ads.LoadInterstitial(kUnit);
    world.Frames(1);
    Start();
    ads.LoadInterstitial("0123456789ABCDEF");
    world.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"i-failed -1", "initialized", "i-failed -2"}));
}

TEST_F(AdNetworkTest, ALoadTakesTheLatencyAndFollowsTheFillSwitch) {
    Start();
    rt::DevicePanel::Instance().Set("interstitial-latency", "2");
    ads.LoadInterstitial(kUnit);
    world.Advance(1.9);
    EXPECT_EQ(ads.InterstitialState(kUnit), UnitState::Loading);
    world.Advance(0.2);
    EXPECT_EQ(ads.InterstitialState(kUnit), UnitState::Ready);
    EXPECT_TRUE(ads.IsInterstitialReady(kUnit));

    rt::DevicePanel::Instance().Set("rewarded", "nofill");
    ads.LoadRewardedAd(kUnit);
    world.Advance(1.0);
    EXPECT_EQ(ads.RewardedState(kUnit), UnitState::Idle);
    EXPECT_EQ(events.back(), "i-loaded") << "a failed rewarded load reports on the rewarded events";
}

TEST_F(AdNetworkTest, AnIdlePhoneAsksForAFrameWhenALoadEndsAndEveryFrameWhileAnAdShows) {
    rt::World& current = rt::World::Current();
    world.PresentEachFrame();
    Start();
    world.Frames(2);
    EXPECT_TRUE(std::isinf(current.QuietFor()));
    rt::DevicePanel::Instance().Set("interstitial-latency", "2");
    ads.LoadInterstitial(kUnit);
    world.Frames(1);
    EXPECT_NEAR(current.QuietFor(), 2.0, 0.05);
    world.Advance(2.0);
    ASSERT_TRUE(ads.IsInterstitialReady(kUnit));
    world.Frames(1);
    EXPECT_TRUE(std::isinf(current.QuietFor()));
    ads.ShowInterstitial(kUnit);
    world.Frames(2);
    EXPECT_EQ(current.QuietFor(), 0.0);
}

TEST_F(AdNetworkTest, AnInterstitialCoversTheScreenUntilClosed) {
    Start();
    ads.LoadInterstitial(kUnit);
    world.Advance(1.0);
    ads.ShowInterstitial(kUnit);
    EXPECT_EQ(ads.ShowingKind(), "interstitial");
    ads.ShowInterstitial(kUnit);
    world.Advance(10.0);
    EXPECT_EQ(ads.ShowingKind(), "interstitial");
    rt::DevicePanel::Instance().Trigger("close-ad");
    world.Frames(1);
    EXPECT_EQ(ads.ShowingKind(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "i-loaded", "i-display-failed",
                                                "i-hidden"}));
}

TEST_F(AdNetworkTest, ARewardedVideoCountsDownToItsRewardOrClosesEarlyWithout) {
    Start();
    ads.LoadRewardedAd(kUnit);
    world.Advance(1.0);
    ads.ShowRewardedAd(kUnit);
    world.Advance(sim::AdNetwork::RewardSeconds - 0.2);
    EXPECT_FALSE(ads.RewardGranted());
    ads.CloseFullScreen();
    world.Advance(1.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"initialized", "r-loaded", "r-displayed", "r-hidden"}));
}

// The names of the controls the keyboard reaches now.
std::vector<std::string> KeyboardControls() {
    std::vector<std::string> names;
    for (rt::Component* control : rt::Focus::Controls())
        names.push_back(control->GameObject().Name());
    return names;
}

TEST_F(AdNetworkTest, AFullScreenAdHoldsTheKeysAndEscapeOrEnterOnItsCloseBoxEndsIt) {
    Start();
    ads.LoadRewardedAd(kUnit);
    ads.LoadInterstitial(kUnit);
    world.Advance(1.0);
    ads.ShowRewardedAd(kUnit);
    EXPECT_EQ(KeyboardControls(), (std::vector<std::string>{"Close", "LearnMore"}));
    rt::Focus::Instance().Press(rt::Key::Escape);
    EXPECT_EQ(ads.ShowingKind(), "");
    ads.ShowInterstitial(kUnit);
    EXPECT_EQ(KeyboardControls(), (std::vector<std::string>{"Close"}));
    rt::Focus::Instance().Press(rt::Key::Tab);
    rt::Focus::Instance().Press(rt::Key::Enter);
    EXPECT_EQ(ads.ShowingKind(), "");
    EXPECT_EQ(rt::Dialog::Top(), nullptr);
    world.Frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r-hidden"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "i-hidden"), 1);
}

TEST_F(AdNetworkTest, AutoCloseEndsFullScreenAdsByThemselves) {
    rt::DevicePanel::Instance().Set("ad-autoclose", "on");
    Start();
    ads.LoadRewardedAd(kUnit);
    ads.LoadInterstitial(kUnit);
    world.Advance(1.0);
    ads.ShowRewardedAd(kUnit);
    world.Advance(sim::AdNetwork::RewardSeconds + 0.1);
    EXPECT_EQ(ads.ShowingKind(), "");
    ads.ShowInterstitial(kUnit);
    world.Advance(sim::AdNetwork::AutoCloseSeconds + 0.1);
    EXPECT_EQ(ads.ShowingKind(), "");
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "i-hidden"), 1);
}

TEST_F(AdNetworkTest, ABannerIsMadeHiddenAndShownOnRequest) {
    Start();
    ads.CreateBanner(kUnit, rt::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(kUnit, {1, 1, 1, 1});
    EXPECT_FALSE(ads.BannerOf(kUnit)->visible);
    ads.ShowBanner(kUnit);
    EXPECT_TRUE(ads.BannerOf(kUnit)->visible);
    ads.CreateBanner("bad", rt::BannerPosition::BottomCenter);
    EXPECT_FALSE(ads.BannerOf("bad"));
}

}  // namespace

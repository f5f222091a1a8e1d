/*
 * Checks how the bridge turns ad SDK events into result codes for its callers, against a simulated
 * ad network. Load results go to two delegates registered in SetUp; show results go to a recorder
 * passed with each request. Most tests call StartServices, then move the simulated clock with
 * world.Advance so that loads and rewards can finish. sim::CallLog tells which SDK methods the
 * bridge called on the way.
 */
#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "runtime/core/Trace.h"

namespace {

using bridge_test::AdAnswer;
using velmora::AndroidSDKBridge;
using velmora::SDKBridge;
using UnitState = sim::AdNetwork::UnitState;

// Keeps the codes in order of arrival, so that a comparison of whole lists also catches a missing
// or repeated callback. In the load lists 1 means loaded and 2 failed; in the answers 2 means not
// shown, and 3 means shown or, for a rewarded video, rewarded.
struct AdAdapter : bridge_test::BridgeWorld {
    std::vector<int32_t> interstitialLoads, rewardedLoads;
    std::vector<AdAnswer> answers;

    void SetUp() override {
        SDKBridge::InitAdEventHandlers(
            SDKBridge::SDKInterstitalDelegate(
                [this](int32_t code) { interstitialLoads.push_back(code); }),
            SDKBridge::SDKRewardDelegate([this](int32_t code) { rewardedLoads.push_back(code); }));
    }
    // The unit ids are looked up at each call, so they follow the settings loaded at that moment.
    std::string Interstitial() { return Setting("ads.interstitialUnit"); }
    std::string Rewarded() { return Setting("ads.rewardedUnit"); }
    std::string Banner() { return Setting("ads.bannerUnit"); }
};

TEST_F(AdAdapter, OnceTheSdkStartsTheInterstitialLoadsAndTheBannerIsMadeButNotTheRewarded) {
    StartServices();
    EXPECT_EQ(interstitialLoads, std::vector<int32_t>{1});
    EXPECT_TRUE(rewardedLoads.empty());
    EXPECT_EQ(Ads().InterstitialState(Interstitial()), UnitState::Ready);
    // Starting the services does not load a rewarded video; tests that need one call
    // LoadRewardedAd themselves.
    EXPECT_EQ(Ads().RewardedState(Rewarded()), UnitState::Idle);
    auto banner = Ads().BannerOf(Banner());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->position, rt::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background, (rt::Color{1, 1, 1, 1}));
    // The banner is made hidden and appears only through ShowBanner.
    EXPECT_FALSE(banner->visible);
    SDKBridge::ShowBanner();
    EXPECT_TRUE(Ads().BannerOf(Banner())->visible);
    SDKBridge::HideBanner();
    EXPECT_FALSE(Ads().BannerOf(Banner())->visible);
}

TEST_F(AdAdapter, AnInterstitialBeforeTheFirstLoadAnswersNotReadyAtOnceAndShowsNothing) {
    // Only InitSdk runs here, not StartServices, so no load has finished. The answer must come
    // within the call itself, since no time is advanced before it is checked.
    AndroidSDKBridge::InitSdk({});
    SDKBridge::ShowInterstital("connecting", InterstitialRecorder(answers));
    EXPECT_EQ(answers, (std::vector<AdAnswer>{{"connecting", 2}}));
    EXPECT_EQ(Ads().ShowingKind(), "");
    EXPECT_TRUE(Calls("AdSdk", "ShowInterstitial").empty());
}

TEST_F(AdAdapter, AReadyInterstitialAnswersShownBeforeItClosesAndClosingReloads) {
    StartServices();
    SDKBridge::ShowInterstital("connecting", InterstitialRecorder(answers));
    EXPECT_EQ(answers, (std::vector<AdAnswer>{{std::nullopt, 3}}));
    EXPECT_EQ(Ads().ShowingKind(), "interstitial");
    Ads().CloseFullScreen();
    // Two frames are enough for closing to start the next load but not to finish it, hence Loading
    // here and a second code 1 only after the full second. Closing adds no second answer.
    world.Frames(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Ads().InterstitialState(Interstitial()), UnitState::Loading);
    world.Advance(1.0);
    EXPECT_EQ(interstitialLoads, (std::vector<int32_t>{1, 1}));
}

TEST_F(AdAdapter, AnInterstitialWithoutFillReportsAFailedLoad) {
    // The switch is set before the services start, because starting them already loads an
    // interstitial.
    Ads().switches.interstitialFill = sim::AdNetwork::Fill::NoFill;
    StartServices();
    EXPECT_EQ(interstitialLoads, std::vector<int32_t>{2});
    // A failed load is not repeated by itself, so the test asks again. The fill changes after the
    // request and the load still succeeds: the simulated network settles the result later, not at
    // the request.
    SDKBridge::LoadInterstital();
    Ads().switches.interstitialFill = sim::AdNetwork::Fill::Ready;
    world.Advance(1.0);
    EXPECT_EQ(interstitialLoads, (std::vector<int32_t>{2, 1}));
}

TEST_F(AdAdapter, NoRewardedVideoUntilOneIsLoaded) {
    StartServices();
    testing_support::LogCapture log;
    // Without a loaded video the caller hears its own placement name, code 2 and no reward, and
    // the SDK is not asked to show anything.
    SDKBridge::ShowRewardedVideo("reward_energy", RewardedRecorder(answers));
    EXPECT_EQ(answers, (std::vector<AdAnswer>{{"reward_energy", 2, false}}));
    EXPECT_TRUE(log.Contains("no rewarded video is available"));
    EXPECT_TRUE(Calls("AdSdk", "ShowRewardedAd").empty());
}

TEST_F(AdAdapter, ARewardedVideoAnswersWithItsRewardAndNothingWhenClosedEarly) {
    StartServices();
    SDKBridge::LoadRewardedAd();
    world.Advance(1.0);
    EXPECT_EQ(rewardedLoads, std::vector<int32_t>{1});

    SDKBridge::ShowRewardedVideo("reward_energy", RewardedRecorder(answers));
    EXPECT_TRUE(answers.empty());
    // The reward is answered while the video is still open, just after RewardSeconds; nothing is
    // answered when the video merely starts.
    world.Advance(sim::AdNetwork::RewardSeconds + 0.1);
    EXPECT_EQ(answers, (std::vector<AdAnswer>{{std::nullopt, 3, true}}));
    // Closing starts a new load, and the second that follows lets it finish, so the next request
    // finds a video ready.
    Ads().CloseFullScreen();
    world.Advance(1.0);

    answers.clear();
    SDKBridge::ShowRewardedVideo("reward_energy", RewardedRecorder(answers));
    // Closing after one second comes before the reward is due. The longer wait below passes the
    // time at which it would have come, so a late answer would be noticed, and also lets the
    // reload finish.
    world.Advance(1.0);
    Ads().CloseFullScreen();
    world.Advance(sim::AdNetwork::RewardSeconds + 1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Ads().RewardedState(Rewarded()), UnitState::Ready);
}

TEST_F(AdAdapter, ASecondRequestReplacesTheSlotSoOnlyTheNewerCallerHearsTheReward) {
    StartServices();
    SDKBridge::LoadRewardedAd();
    world.Advance(1.0);
    std::vector<AdAnswer> first;
    SDKBridge::ShowRewardedVideo("reward_victory", RewardedRecorder(first));
    // The first video is still showing, so the newer request is answered with code 2 at once. It
    // has nevertheless taken over the callback slot: when the running video pays out, the newer
    // caller gets code 3 and the first caller hears nothing.
    SDKBridge::ShowRewardedVideo("reward_energy", RewardedRecorder(answers));
    world.Advance(sim::AdNetwork::RewardSeconds + 0.1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(answers,
              (std::vector<AdAnswer>{{"reward_energy", 2, false}, {std::nullopt, 3, true}}));
}

// Each event of the ad SDK, raised directly, and what the adapter makes of it.
TEST_F(AdAdapter, EveryAdEventMapsToItsResultCode) {
    StartServices();
    // No rewarded video is loaded, so this is answered as not ready and that answer is thrown
    // away. The call is made for what it leaves behind: the recorder stays in the slot, where the
    // rewarded events below can reach it.
    AndroidSDKBridge::ShowRewardedVideo("p", RewardedRecorder(answers));
    answers.clear();
    interstitialLoads.clear();
    rt::AdSdk& sdk = rt::AdSdk::Current();
    const std::string unit = "0000000000000000";
    const rt::AdError error{7, "e"};
    struct Case {
        const char* event;
        std::function<void()> raise;
        // The load codes that the event must deliver to each of the two load delegates.
        std::vector<int32_t> interstitial, rewarded;
        std::vector<AdAnswer> answers;
        const char* reload;  // the load the handler starts, if any
    } cases[] = {
        {"interstitial loaded", [&] { sdk.InterstitialLoaded.Invoke(unit); }, {1}, {}, {}, nullptr},
        {"interstitial load failed",
         [&] { sdk.InterstitialLoadFailed.Invoke(unit, error); },
         {2},
         {},
         {},
         nullptr},
        {"interstitial failed to display",
         [&] { sdk.InterstitialFailedToDisplay.Invoke(unit, error); },
         {},
         {},
         {},
         "LoadInterstitial"},
        {"interstitial hidden",
         [&] { sdk.InterstitialHidden.Invoke(unit); },
         {},
         {},
         {},
         "LoadInterstitial"},
        {"rewarded loaded", [&] { sdk.RewardedAdLoaded.Invoke(unit); }, {}, {1}, {}, nullptr},
        {"rewarded load failed",
         [&] { sdk.RewardedAdLoadFailed.Invoke(unit, error); },
         {},
         {2},
         {},
         nullptr},
        {"rewarded failed to display",
         [&] { sdk.RewardedAdFailedToDisplay.Invoke(unit, error); },
         {},
         {},
         {{std::nullopt, 2, false}},
         "LoadRewardedAd"},
        {"rewarded displayed", [&] { sdk.RewardedAdDisplayed.Invoke(unit); }, {}, {}, {}, nullptr},
        {"rewarded clicked", [&] { sdk.RewardedAdClicked.Invoke(unit); }, {}, {}, {}, nullptr},
        {"rewarded hidden",
         [&] { sdk.RewardedAdHidden.Invoke(unit); },
         {},
         {},
         {},
         "LoadRewardedAd"},
        {"rewarded reward",
         [&] {
             // The expected answer has only the code and the reward flag; the label and amount
             // given here do not appear in it.
             sdk.RewardedAdReceivedReward.Invoke(unit, {"coins", 5});
         },
         {},
         {},
         {{std::nullopt, 3, true}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Everything recorded is emptied before each event, so leftovers from starting the
        // services or from the previous case cannot match. The recorder stays in the slot, and an
        // answer does not remove it: the failed display is answered first and the reward later,
        // through the same one.
        interstitialLoads.clear();
        rewardedLoads.clear();
        answers.clear();
        sim::CallLog::Instance().Clear();
        c.raise();
        EXPECT_EQ(interstitialLoads, c.interstitial);
        EXPECT_EQ(rewardedLoads, c.rewarded);
        EXPECT_EQ(answers, c.answers);
        std::vector<std::string> expected;
        if (c.reload)
            expected.push_back(c.reload);
        // The whole list of SDK calls is compared, so an event without a reload must cause no ad
        // SDK call at all.
        EXPECT_EQ(sim::CallLog::Instance().Methods("AdSdk"), expected);
    }
}

TEST_F(AdAdapter, WithoutABannerUnitTheBannerIsNeitherMadeNorShown) {
    // The key and unit are read from the present settings while the argument is being built,
    // before LoadText takes the new text. That text gives no banner unit.
    rt::Settings::Instance().LoadText(R"({"ads":{"sdkKey":")" + Setting("ads.sdkKey") +
                                      R"(","interstitialUnit":")" + Interstitial() + R"("}})");
    StartServices();
    SDKBridge::ShowBanner();
    SDKBridge::HideBanner();
    auto methods = sim::CallLog::Instance().Methods("AdSdk");
    for (const char* banner :
         {"CreateBanner", "SetBannerBackgroundColor", "ShowBanner", "HideBanner"})
        EXPECT_EQ(std::count(methods.begin(), methods.end(), banner), 0) << banner;
    // The missing banner unit must not hold up the interstitial load.
    EXPECT_EQ(interstitialLoads, std::vector<int32_t>{1});
}

TEST_F(AdAdapter, AdSettingsOfTheWrongFormAreRefusedWithoutShowingTheirValue) {
    testing_support::LogCapture log;
    // These settings must be in place before StartServices, which is when they are judged. A
    // refused unit id ends up empty, and the ad network is not initialized.
    rt::Settings::Instance().LoadText(
        R"({"ads":{"sdkKey":"short-key-value","interstitialUnit":"ABCDEF0123456789","bannerUnit":"f3a674b33def5c2"}})");
    StartServices();
    EXPECT_EQ(AndroidSDKBridge::AdUnit_interstitial, "");
    EXPECT_EQ(AndroidSDKBridge::AdUnit_banner, "");
    EXPECT_FALSE(Ads().Initialized());
    // The log names the setting by its path, so a wrong form can be found without the value being
    // written out.
    EXPECT_TRUE(log.Contains("'ads.sdkKey'"));
    EXPECT_TRUE(log.Contains("'ads.interstitialUnit'"));
    for (const char* secret : {"short-key-value", "ABCDEF0123456789", "f3a674b33def5c2"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(AdAdapter, TheKeyAndUnitIdsNeverReachTheLogOrTheTrace) {
    std::vector<std::string> trace;
    // The sink refers to the local list, so it is taken away below before the list goes out of
    // scope.
    rt::Trace::SetSink([&](const nlohmann::ordered_json& event) { trace.push_back(event.dump()); });
    testing_support::LogCapture log;
    StartServices();
    SDKBridge::ShowInterstital("connecting", InterstitialRecorder(answers));
    SDKBridge::ShowBanner();
    rt::Trace::SetSink(nullptr);
    // With an empty trace the search through its lines would pass without checking anything.
    ASSERT_FALSE(trace.empty());
    for (const char* path :
         {"ads.sdkKey", "ads.interstitialUnit", "ads.rewardedUnit", "ads.bannerUnit"}) {
        std::string value = Setting(path);
        EXPECT_FALSE(log.Contains(value)) << path;
        for (const std::string& line : trace)
            EXPECT_EQ(line.find(value), std::string::npos) << path << line;
        // An argument is compared as a whole, while log and trace lines are searched for the value
        // anywhere within them.
        for (const sim::HostCall& call : sim::CallLog::Instance().Calls())
            for (const std::string& arg : call.args)
                EXPECT_NE(arg, value) << path;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/Time.h"
#include "runtime/platform/Prefs.h"
#include "session/EventName.h"
#include "session/SessionFixture.h"
#include "sim/AdNetwork.h"
#include "sim/Toast.h"
#include "userstate/UserModel.h"

namespace velmora {
namespace {

using OptionalText = SDKBridge::OptionalText;

// Settings of the ad account's form, so that the simulated ad SDK starts.
const nlohmann::json kAdSettings = {{"ads",
                                     {{"sdkKey", std::string(86, 'k')},
                                      {"interstitialUnit", "0123456789abcdef"},
                                      {"rewardedUnit", "fedcba9876543210"},
                                      {"bannerUnit", "00112233445566ff"}}}};

// Records what the screens would see of an advertisement request.
class AdProbe {
public:
    AdProbe() {
        Dispatcher::Instance().AddObserver(
            rt::GameObject::Create("WaitWatcher"), EventName::UI_ShowOrHideWait,
            rt::Handler<DispatchArgs*>([this](DispatchArgs* args) {
                waits.push_back(dynamic_cast<Param&>(*args).intValue);
            }));
    }
    SDKBridge::SDKInterstitalAdCallbackDelegate Interstitial() {
        return SDKBridge::SDKInterstitalAdCallbackDelegate(
            rt::Handler<const OptionalText&, int32_t>([this](const OptionalText& p, int32_t c) {
                interstitials.push_back({p, c});
            }));
    }
    SDKBridge::SDKRewardedVideoAdCallbackDelegate Rewarded() {
        return SDKBridge::SDKRewardedVideoAdCallbackDelegate(
            rt::Handler<const OptionalText&, int32_t, bool>(
                [this](const OptionalText& p, int32_t c, bool r) {
                    rewarded.push_back({p, c, r});
                }));
    }

    struct InterstitialResult {
        OptionalText placement;
        int32_t code;
        friend bool operator==(const InterstitialResult&, const InterstitialResult&) = default;
    };
    struct RewardedResult {
        OptionalText placement;
        int32_t code;
        bool rewarded;
        friend bool operator==(const RewardedResult&, const RewardedResult&) = default;
    };

    std::vector<int32_t> waits;
    std::vector<InterstitialResult> interstitials;
    std::vector<RewardedResult> rewarded;
};

// The tracking events the manager handed to the bridge, as "name/token".
std::vector<std::string> TrackedEvents(const testing_support::PhoneSession& session) {
    std::vector<std::string> events;
    for (const auto& line : session.TraceLines()) {
        auto event = nlohmann::json::parse(line);
        if (event["kind"] == "session" && event["op"] == "TrackEvent")
            events.push_back(event["eventName"].get<std::string>() + "/" +
                             event["eventToken"].get<std::string>());
    }
    return events;
}

class SDKMgrAdsTest : public SessionTest {
protected:
    SDKMgr& BuildWithAds() {
        testing_support::PhoneSession::LoadSettings(session.backend.BaseUrl(), kAdSettings);
        return Build();
    }

    // The running times at which the ad SDK was asked to load, until it has
    // been asked `count` times or the virtual time is up.
    std::vector<double> LoadTimes(const char* method, size_t count, double seconds) {
        std::vector<double> times;
        const double end = rt::Time::RunningTimeExact() + seconds;
        size_t seen = session.HostCalls("AdSdk", method).size();
        while (times.size() < count && rt::Time::RunningTimeExact() < end) {
            session.Frames(1);
            for (size_t now = session.HostCalls("AdSdk", method).size(); seen < now; ++seen)
                times.push_back(rt::Time::RunningTimeExact());
        }
        return times;
    }

    static std::vector<double> Gaps(const std::vector<double>& times) {
        std::vector<double> gaps;
        for (size_t i = 1; i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    static void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected) {
        ASSERT_EQ(gaps.size(), expected.size());
        for (size_t i = 0; i < gaps.size(); ++i)
            EXPECT_NEAR(gaps[i], expected[i], 0.05) << "reload " << i + 1;
    }

    sim::AdNetwork& Ads() { return session.phone->Ads(); }
};

class DesktopAdsTest : public DesktopSessionTest {};

TEST_F(DesktopAdsTest, InterstitialCompletesBeforeReturning) {
    Build();
    session.Frames(1);
    UserModel& model = UserModel::Instance();
    model.Setcd1(30);
    session.Advance(40.0);
    ASSERT_TRUE(model.ShowInterstitial_homepage_Ad());
    AdProbe probe;
    SDKMgr::ShowInterstital("connecting", probe.Interstitial());
    EXPECT_EQ(probe.waits, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(probe.interstitials, (std::vector<AdProbe::InterstitialResult>{{"connecting", 3}}));
    // The shown interstitial's time was recorded: the cool-down runs again.
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    EXPECT_EQ(session.CountLog("SetNextAdTimeSetCD"), 1);
    EXPECT_TRUE(TrackedEvents(session).empty());
}

TEST_F(DesktopAdsTest, RewardedVideoRunsBothListsInOrderBeforeReturning) {
    Build();
    UserModel::Instance();
    std::vector<std::string> order;
    SDKMgr::WatchVideoClose += rt::Handler<>([&] { order.push_back("close"); });
    SDKMgr::WatchVideoSuss += rt::Handler<>([&] { order.push_back("suss"); });
    AdProbe probe;
    SDKMgr::ShowRewardedVideo("reward_energy", probe.Rewarded());
    EXPECT_EQ(order, (std::vector<std::string>{"close", "suss"}));
    EXPECT_EQ(probe.waits, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(probe.rewarded, (std::vector<AdProbe::RewardedResult>{{"reward_energy", 3, true}}));
    EXPECT_EQ(UserModel::Instance().VideoNum(), 1);
    EXPECT_EQ(rt::Prefs::Instance().GetInt("m_VideoNum", 0), 1);
}

TEST_F(DesktopAdsTest, ARewardBeforeTheUserModelExistsIsNotCounted) {
    Build();
    AdProbe probe;
    SDKMgr::ShowRewardedVideo("reward_energy", probe.Rewarded());
    EXPECT_EQ(UserModel::Instance().VideoNum(), 0);
    SDKMgr::ShowRewardedVideo("reward_energy", probe.Rewarded());
    EXPECT_EQ(UserModel::Instance().VideoNum(), 1);
    EXPECT_EQ(probe.rewarded.size(), 2u);
}

TEST_F(DesktopAdsTest, OfferwallNeverAnswers) {
    Build();
    int calls = 0;
    SDKMgr::ShowOfferwall("wall",
                          SDKBridge::SDKOfferwallAdCallbackDelegate(
                              rt::Handler<const OptionalText&, int32_t, int32_t, int32_t, bool>(
                                  [&](auto&&...) { ++calls; })));
    session.Advance(1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(SDKMgrAdsTest, AnInterstitialThatIsNotReadyAnswersTwoAndRecordsNothing) {
    BuildWithAds();
    session.Frames(1);
    AdProbe probe;
    SDKMgr::ShowInterstital("connecting", probe.Interstitial());
    EXPECT_EQ(probe.waits, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(probe.interstitials, (std::vector<AdProbe::InterstitialResult>{{"connecting", 2}}));
    EXPECT_EQ(session.CountLog("SetNextAdTimeSetCD"), 0);
    EXPECT_EQ(TrackedEvents(session), std::vector<std::string>{"connecting/"});
}

TEST_F(SDKMgrAdsTest, AReadyInterstitialIsShownAndAnsweredAtOnce) {
    BuildWithAds();
    ASSERT_TRUE(session.RunUntil(
        [&] {
            return Ads().InterstitialState("0123456789abcdef") == sim::AdNetwork::UnitState::Ready;
        },
        5.0));
    AdProbe probe;
    SDKMgr::ShowInterstital("interstital", probe.Interstitial());
    EXPECT_EQ(probe.interstitials, (std::vector<AdProbe::InterstitialResult>{{std::nullopt, 3}}));
    EXPECT_EQ(probe.waits, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(session.CountLog("SetNextAdTimeSetCD"), 1);
}

TEST_F(SDKMgrAdsTest, AnUnavailableVideoToastsAndAnswersTwo) {
    BuildWithAds();
    session.Frames(1);
    AdProbe probe;
    SDKMgr::ShowRewardedVideo("reward_luckybox", probe.Rewarded());
    EXPECT_EQ(probe.waits, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(probe.rewarded,
              (std::vector<AdProbe::RewardedResult>{{"reward_luckybox", 2, false}}));
    auto toasts = [&] { return session.phone->Toasts().History(); };
    ASSERT_TRUE(session.RunUntil([&] { return !toasts().empty(); }, 2.0));
    EXPECT_EQ(toasts()[0].text, "Video unavailable. Please try again later.");
}

TEST_F(SDKMgrAdsTest, RewardedRequestsAreTrackedAtMostOnceInFiveSeconds) {
    BuildWithAds();
    session.Frames(1);
    AdProbe probe;
    // In the run's first second: tracked, with the placement's token.
    SDKMgr::ShowRewardedVideo("reward_energy", probe.Rewarded());
    session.Advance(3.0);
    SDKMgr::ShowRewardedVideo("reward_energy", probe.Rewarded());
    session.Advance(1.9);
    SDKMgr::ShowRewardedVideo("reward_victory", probe.Rewarded());
    session.Advance(0.3);
    // More than five seconds after the last tracked one; not in the table.
    SDKMgr::ShowRewardedVideo("reward_unknown", probe.Rewarded());
    EXPECT_EQ(
        TrackedEvents(session),
        (std::vector<std::string>{"reward_energy/", "reward_energy/e5n0ys", "reward_unknown/"}));
    EXPECT_EQ(probe.rewarded.size(), 4u);
}

TEST_F(SDKMgrAdsTest, ATokenOfTheWrongFormIsNotSent) {
    testing_support::PhoneSession::LoadSettings(
        session.backend.BaseUrl(),
        {{"session", {{"eventTokens", {{"reward_energy", "E5N0YS"}, {"reward_victory", 7}}}}}});
    Build();
    EXPECT_EQ(SDKMgr::EventToken("reward_energy"), "");
    EXPECT_EQ(SDKMgr::EventToken("reward_victory"), "");
    EXPECT_EQ(SDKMgr::EventToken("reward_luckybox"), "q7m2xa");
    EXPECT_EQ(SDKMgr::EventToken("reward_Luckybox"), "");
}

TEST_F(SDKMgrAdsTest, FailedInterstitialLoadsBackOffToSixtyFourSecondsAndResetOnSuccess) {
    Switch("interstitial", "nofill");
    Switch("interstitial-latency", "0");
    BuildWithAds();
    // The first load comes when the ad SDK reports itself started.
    auto times = LoadTimes("LoadInterstitial", 8, 250.0);
    ExpectGaps(Gaps(times), {2, 4, 8, 16, 32, 64, 64});

    // The eighth load is still on its way; it now fills.
    Switch("interstitial", "ready");
    session.Frames(2);
    ASSERT_EQ(Ads().InterstitialState("0123456789abcdef"), sim::AdNetwork::UnitState::Ready);

    // Shown and closed, it loads again; that load fails and backs off from 2.
    Switch("interstitial", "nofill");
    AdProbe probe;
    SDKMgr::ShowInterstital("connecting", probe.Interstitial());
    Ads().CloseFullScreen();
    auto after = LoadTimes("LoadInterstitial", 2, 10.0);
    ExpectGaps(Gaps(after), {2});
}

TEST_F(SDKMgrAdsTest, FailedRewardedLoadsBackOffTheSameWay) {
    Switch("rewarded", "nofill");
    Switch("rewarded-latency", "0");
    SDKMgr& manager = BuildWithAds();
    ASSERT_TRUE(session.RunUntil(
        [&] {
            return Ads().InterstitialState("0123456789abcdef") == sim::AdNetwork::UnitState::Ready;
        },
        5.0));
    const double failedAt = rt::Time::RunningTimeExact();
    SDKMgrProbe::OnRewardAdHandler(manager, 2);
    auto times = LoadTimes("LoadRewardedAd", 4, 40.0);
    times.insert(times.begin(), failedAt);
    ExpectGaps(Gaps(times), {2, 4, 8, 16});

    SDKMgrProbe::OnRewardAdHandler(manager, 1);
    const double again = rt::Time::RunningTimeExact();
    SDKMgrProbe::OnRewardAdHandler(manager, 2);
    // Other codes change nothing.
    SDKMgrProbe::OnRewardAdHandler(manager, 3);
    auto reset = LoadTimes("LoadRewardedAd", 1, 40.0);
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_NEAR(reset[0] - again, 2.0, 0.05);
}

struct BannerCase {
    const char* name;
    bool phone;
    bool noSdk;
    size_t shows;
};

void PrintTo(const BannerCase& c, std::ostream* os) {
    *os << c.name;
}

class BannerRequest : public SessionTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    BannerRequest() : SessionTest(GetParam().phone ? Mode::Phone : Mode::Desktop) {}
};

TEST_P(BannerRequest, ReachesTheAdSdkOnlyOnThePhoneWithItsSdk) {
    testing_support::PhoneSession::LoadSettings(session.backend.BaseUrl(), kAdSettings);
    Build();
    ASSERT_TRUE(session.RunUntil(
        [&] { return !GetParam().phone || !session.HostCalls("AdSdk", "CreateBanner").empty(); },
        5.0));
    SDKMgr::noSdk = GetParam().noSdk;
    SDKMgr::ShowBanner();
    SDKMgr::HideBanner();
    EXPECT_EQ(session.HostCalls("AdSdk", "ShowBanner").size(), GetParam().shows);
    EXPECT_EQ(session.HostCalls("AdSdk", "HideBanner").size(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Modes, BannerRequest,
                         ::testing::Values(BannerCase{"Phone", true, false, 1},
                                           BannerCase{"PhoneWithoutSdk", true, true, 0},
                                           BannerCase{"Desktop", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

/*
 * Pins the behaviour of UserModel: what it saves, what lasts for one run, and when a home page
 * interstitial may show. The model reads the store and counts the start when its instance is first
 * made, so tests set the clock and prepare entries before the first call of Instance. Tests of a
 * single run use the UserModelTest fixture. Those that need a restart use RunApp, which runs each
 * start in a new process, so that nothing but the data folder carries over.
 */
#include "userstate/UserModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/VirtualClockSource.h"
#include "runtime/core/World.h"
#include "runtime/platform/Prefs.h"
#include "runtime/values/Culture.h"
#include "support/FreshProcess.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

// Whole seconds, because dates are stored without fractions and must compare equal after being
// read back.
const rt::DateTime kDay(2026, 12, 25, 9, 30, 15);

// Needs a world with a virtual clock. Call it before the first UserModel::Instance(), which takes
// the first open time and the day of the open counter from this clock.
void SetLocalTime(rt::World& world, const rt::DateTime& when) {
    world.VirtualClock()->SetLocalTicks(when.Ticks());
}

// One run of the app on a data folder: a new process, a world at the given
// local time; body's text is what the test sees.
std::string RunApp(const testing_support::TempDir& data, const rt::DateTime& when,
                   const std::function<std::string(UserModel&, rt::World&)>& body) {
    // The new process starts without a UserModel or an open store, as a real restart does. Results
    // come back as text, so changes body makes to captured variables can't be relied on here.
    return testing_support::RunInFreshProcess([&] {
        rt::Application::SetPersistentDataPath(data.Path().string());
        rt::Debug::SetEchoToStderr(false);
        rt::World world;
        SetLocalTime(world, when);
        // Instance() is evaluated before body starts, so a run counts as an opening even when body
        // ignores the model.
        return body(UserModel::Instance(), world);
    });
}

// Packs flags into one text, {true, false, true} giving "101", so a failed comparison shows which
// of them differ.
std::string Bools(std::initializer_list<bool> values) {
    std::string text;
    for (bool v : values)
        text += v ? '1' : '0';
    return text;
}

class UserModelTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the world and its clock already exist. No test
    // has asked for the model yet.
    UserModelTest() { SetLocalTime(world.World(), kDay); }
    testing_support::TestWorld world;
    rt::Prefs& store = rt::Prefs::Instance();
};

TEST_F(UserModelTest, FirstStartOnAnEmptyStore) {
    UserModel& model = UserModel::Instance();
    EXPECT_TRUE(model.NewInstal());
    EXPECT_TRUE(model.IsFristPlayGame());
    EXPECT_EQ(Bools({model.FirstOpenApp(), model.FirstBoold(), model.FirstPassLevel(),
                     model.FirstHeCheng(), model.FirstShowBox(), model.FirstClickBox(),
                     model.FirstClickBoxFree(), model.DefeatedLevel(), model.FirstGameTime(),
                     model.FirstCloseApp()}),
              "1111111111");
    EXPECT_FALSE(model.AgreedGDPR());
    EXPECT_FALSE(model.IsFacebookLoginRewarded());
    EXPECT_FALSE(model.HasEnteredGame());
    EXPECT_EQ(model.OpenNum(), 1);
    // The open counter is stored under the local date, one entry per day, and is written as soon
    // as the model is made.
    EXPECT_EQ(store.GetInt("2026-12-25", -1), 1);
    EXPECT_EQ(model.VideoNum(), 0);
    EXPECT_EQ(model.ShowRateNum(), 0);
    EXPECT_EQ(model.ShowNotNetNum(), 0);
    // Nothing is stored for CloseRate, so it gives the current time, while CrateTime below gives
    // an empty DateTime.
    EXPECT_EQ(model.CloseRate(), kDay);
    EXPECT_EQ(model.CurrentOpenTime(), kDay);
    EXPECT_EQ(model.CrateTime(), rt::DateTime());
    EXPECT_EQ(model.gameHour(), 24);
    EXPECT_EQ(model.facebookShareRewardNum(), 50);
    EXPECT_EQ(model.interstitial_homepage_JuNum_before(), 5);
    EXPECT_EQ(model.interstitial_homepage_JuNum_later(), 3);
}

TEST_F(UserModelTest, FirstOpenTimeIsStoredOnceAtTheFirstStart) {
    EXPECT_EQ(UserModel::Instance().FristOpenTime(), kDay);
    EXPECT_EQ(store.GetString("UserModel_FristOpenTime"), "12/25/2026 09:30:15");
}

// The first two runs fall on 25 December, at 09:30 and 19:30, and count 1 and 2. The third starts
// a new entry at 1. The last run raises that entry to 2 before reading, so both days show 2.
TEST(UserModelRuns, OpenCounterCountsRunsPerDayAndKeepsEarlierDays) {
    testing_support::TempDir data;
    auto openNum = [](UserModel& model, rt::World&) { return std::to_string(model.OpenNum()); };
    EXPECT_EQ(RunApp(data, kDay, openNum), "1");
    EXPECT_EQ(RunApp(data, kDay.AddHours(10), openNum), "2");
    EXPECT_EQ(RunApp(data, kDay.AddDays(1), openNum), "1");
    EXPECT_EQ(RunApp(data, kDay.AddDays(1),
                     [](UserModel&, rt::World&) {
                         return std::to_string(rt::Prefs::Instance().GetInt("2026-12-25")) + " " +
                                std::to_string(rt::Prefs::Instance().GetInt("2026-12-26"));
                     }),
              "2 2");
}

// Two seconds after 23:59:59 it is 00:00:01 on the next day. The start was counted when the model
// was made, so asking again adds nothing and the new day gets no entry.
TEST_F(UserModelTest, ARunAcrossMidnightCountsOnce) {
    SetLocalTime(world.World(), rt::DateTime(2026, 12, 25, 23, 59, 59));
    UserModel::Instance();
    world.Advance(2.0);
    EXPECT_EQ(UserModel::Instance().OpenNum(), 1);
    EXPECT_EQ(store.GetInt("2026-12-25"), 1);
    EXPECT_FALSE(store.HasKey("2026-12-26"));
}

// One row per flag, with its store key, getter and setter as member pointers, so that a single
// loop can check them all.
struct FirstTimeFlag {
    const char* key;
    bool (UserModel::*get)() const;
    void (UserModel::*set)(bool);
};

// The keys are saved data and have to stay as they are. They don't follow from the method names in
// every row: DefeatedLevel is stored as m_FirstDefeatedLevel.
const FirstTimeFlag kFlags[] = {
    {"m_FirstOpenApp", &UserModel::FirstOpenApp, &UserModel::SetFirstOpenApp},
    {"m_FirstBoold", &UserModel::FirstBoold, &UserModel::SetFirstBoold},
    {"m_FirstPassLevel", &UserModel::FirstPassLevel, &UserModel::SetFirstPassLevel},
    {"m_FirstHeCheng", &UserModel::FirstHeCheng, &UserModel::SetFirstHeCheng},
    {"m_FirstShowBox", &UserModel::FirstShowBox, &UserModel::SetFirstShowBox},
    {"m_FirstClickBox", &UserModel::FirstClickBox, &UserModel::SetFirstClickBox},
    {"m_FirstClickBoxFree", &UserModel::FirstClickBoxFree, &UserModel::SetFirstClickBoxFree},
    {"m_FirstDefeatedLevel", &UserModel::DefeatedLevel, &UserModel::SetDefeatedLevel},
    {"m_FirstGameTime", &UserModel::FirstGameTime, &UserModel::SetFirstGameTime},
    {"m_FirstCloseApp", &UserModel::FirstCloseApp, &UserModel::SetFirstCloseApp},
};

// Within a run a setter turns the flag off whatever it is given, but the store gets the argument
// itself. The next run then starts from the stored value.
TEST(UserModelRuns, FirstTimeFlagsAreOneWayInARunAndStoreWhatTheyAreGiven) {
    testing_support::TempDir data;
    // Odd flags are given true, even ones false.
    EXPECT_EQ(RunApp(data, kDay,
                     [](UserModel& model, rt::World&) {
                         std::string seen;
                         for (size_t i = 0; i < std::size(kFlags); ++i) {
                             // Through a reference: GCC's bounds check misreads
                             // a member call made on kFlags[i] directly.
                             const FirstTimeFlag& flag = kFlags[i];
                             (model.*flag.set)(i % 2 == 1);
                             // Two characters per flag: the getter, then the stored text. Flag 0
                             // is given false and adds "0f"; flag 1 is given true and adds "0t",
                             // as its getter reads false all the same.
                             seen += (model.*flag.get)() ? '1' : '0';
                             seen +=
                                 rt::Prefs::Instance().GetString(flag.key) == "true" ? 't' : 'f';
                         }
                         return seen;
                     }),
              "0f0t0f0t0f0t0f0t0f0t");
    // The second run sees what was stored, so the flags at odd positions, which were given true,
    // are on again.
    EXPECT_EQ(RunApp(data, kDay,
                     [](UserModel& model, rt::World&) {
                         std::string seen;
                         for (const FirstTimeFlag& flag : kFlags)
                             seen += (model.*flag.get)() ? '1' : '0';
                         return seen;
                     }),
              "0101010101");
}

// Separates saved settings from those of one run. FacebookLogined and cd1 are set in the first run
// but read as false and 0 in the second; the other values come back.
TEST(UserModelRuns, SettersPersistAcrossARestart) {
    testing_support::TempDir data;
    const rt::DateTime closed(2026, 12, 24, 18, 0, 0);
    RunApp(data, kDay, [&](UserModel& model, rt::World&) {
        model.SetNewInstal(false);
        model.SetIsFristPlayGame(false);
        model.SetIsFacebookLoginRewarded(true);
        model.SetHasEnteredGame(true);
        model.SetVideoNum(4);
        model.SetShowRateNum(2);
        model.SetShowNotNetNum(6);
        model.SetCloseRate(closed);
        model.SetAgreedGDPR(true);
        model.SetFacebookLogined(true);
        model.Setcd1(30);
        return std::string();
    });
    // Three days later the first open time is still kDay, because a later start doesn't replace
    // it.
    EXPECT_EQ(RunApp(data, kDay.AddDays(3),
                     [&](UserModel& model, rt::World&) {
                         return Bools({model.NewInstal(), model.IsFristPlayGame(),
                                       model.IsFacebookLoginRewarded(), model.HasEnteredGame(),
                                       model.AgreedGDPR(), model.FacebookLogined()}) +
                                " " + std::to_string(model.VideoNum()) + " " +
                                std::to_string(model.ShowRateNum()) + " " +
                                std::to_string(model.ShowNotNetNum()) + " " +
                                model.CloseRate().ToString(rt::Culture::Invariant()) + " " +
                                std::to_string(model.cd1()) + " " +
                                model.FristOpenTime().ToString(rt::Culture::Invariant());
                     }),
              "001110 4 2 6 12/24/2026 18:00:00 0 12/25/2026 09:30:15");
}

// Reading and writing must share the key m_ShowNotNetNum; a second spelling would lose the count
// at the next start.
TEST_F(UserModelTest, ShowNotNetNumUsesOneKeyBothWays) {
    UserModel::Instance().SetShowNotNetNum(3);
    EXPECT_EQ(store.GetInt("m_ShowNotNetNum", -1), 3);
    EXPECT_FALSE(store.HasKey("showNotNetNum"));
}

// Setting the consent to false clears the whole store, including entries of other parts and the
// day's open counter. Values already in memory stay: HasEnteredGame still reads true until the
// process ends.
TEST(UserModelRuns, WithdrawnConsentErasesTheStoreButNotThisRun) {
    testing_support::TempDir data;
    EXPECT_EQ(
        RunApp(data, kDay,
               [](UserModel& model, rt::World&) {
                   testing_support::LogCapture log;
                   rt::Prefs::Instance().SetString("other part", "x");
                   model.SetHasEnteredGame(true);
                   model.SetAgreedGDPR(true);
                   // Checked before the withdrawal, so that the absence tested below is shown to
                   // come from the erasing.
                   const bool kept = rt::Prefs::Instance().GetString("m_AgreedGDPR") == "true" &&
                                     rt::Prefs::Instance().HasKey("other part");
                   model.SetAgreedGDPR(false);
                   const bool erased = !rt::Prefs::Instance().HasKey("m_AgreedGDPR") &&
                                       !rt::Prefs::Instance().HasKey("other part") &&
                                       !rt::Prefs::Instance().HasKey("2026-12-25") &&
                                       !rt::Prefs::Instance().HasKey("UserModelHasEnteredGame");
                   return Bools({kept, erased, model.HasEnteredGame(), model.AgreedGDPR(),
                                 log.Contains("gdpr _________________________")});
               }),
        "11101");
    // To the next run this is a new install: HasEnteredGame is 0, NewInstal is 1 and the open
    // counter starts again at 1.
    EXPECT_EQ(RunApp(data, kDay,
                     [](UserModel& model, rt::World&) {
                         return Bools({model.HasEnteredGame(), model.NewInstal()}) +
                                std::to_string(model.OpenNum());
                     }),
              "011");
}

TEST_F(UserModelTest, UnreadableStoredTimesGiveNowAndKeepEverythingElse) {
    store.SetString("m_CloseRate", "not a date");
    // Has the right shape but an impossible month, day and hour, so it fails on its values and not
    // on its form.
    store.SetString("UserModel_FristOpenTime", "13/45/2026 99:00:00");
    store.SetInt("m_VideoNum", 9);
    testing_support::LogCapture log;
    // The entries above must be written first, since the model reads them while it is being made.
    UserModel& model = UserModel::Instance();
    EXPECT_EQ(model.CloseRate(), kDay);
    EXPECT_EQ(model.FristOpenTime(), kDay);
    EXPECT_EQ(model.VideoNum(), 9);
    // The bad text stays in the store; the current time is used in memory and not written over it.
    EXPECT_EQ(store.GetString("m_CloseRate"), "not a date");
    EXPECT_EQ(store.GetString("UserModel_FristOpenTime"), "13/45/2026 99:00:00");
    EXPECT_TRUE(log.Contains("m_CloseRate"));
    EXPECT_TRUE(log.Contains("UserModel_FristOpenTime"));
}

// Making the model adds one to the day's counter and SetVideoTime adds one to the video count.
// Adding to INT32_MAX would overflow, so both must stop there.
TEST_F(UserModelTest, StoredCountsAtTheTopOfTheRangeStayThere) {
    store.SetInt("2026-12-25", INT32_MAX);
    store.SetInt("m_VideoNum", INT32_MAX);
    UserModel& model = UserModel::Instance();
    EXPECT_EQ(model.OpenNum(), INT32_MAX);
    model.SetVideoTime();
    EXPECT_EQ(model.VideoNum(), INT32_MAX);
}

TEST_F(UserModelTest, RewardedVideosAreCountedThroughTheSessionList) {
    // Has to come before the first Instance(), because making the model is what adds its handler
    // to this list.
    EXPECT_TRUE(UserModel::WatchVideoClose().Empty());
    UserModel& model = UserModel::Instance();
    // Closing a video through the list counts and saves it just as a direct call of SetVideoTime
    // does, so the direct call below brings the count to 2.
    UserModel::WatchVideoClose().Invoke();
    EXPECT_EQ(store.GetInt("m_VideoNum"), 1);
    model.SetVideoTime();
    EXPECT_EQ(model.VideoNum(), 2);
    EXPECT_EQ(store.GetInt("m_VideoNum"), 2);
}

// Holds even straight after an interstitial with a cool-down of 1000 seconds, so cd1 has no say
// here.
TEST_F(UserModelTest, GameOverInterstitialIsAlwaysAllowed) {
    UserModel& model = UserModel::Instance();
    EXPECT_TRUE(model.ShowInterstitial_gameover_Ad());
    model.Setcd1(1000);
    model.SetInterstitialAdTimeSetCD();
    EXPECT_TRUE(model.ShowInterstitial_gameover_Ad());
}

// The elapsed time must be greater than cd1, not equal to it: at 29.5 s and at exactly 30 s the
// answer is no, and one frame later it is yes.
TEST_F(UserModelTest, HomePageWaitsStrictlyPastTheInterstitialCoolDown) {
    UserModel& model = UserModel::Instance();
    model.Setcd1(30);
    model.SetHomeBack(0);  // the last position of a cycle
    world.Advance(29.5);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    world.Advance(0.5);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());  // exactly 30 s
    world.Frames(1);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());

    // Restarts the wait from the present moment, so another full 30 seconds have to pass.
    model.SetInterstitialAdTimeSetCD();
    world.Advance(30.0);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    world.Frames(1);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());
}

TEST_F(UserModelTest, HomePageWaitsPastTheVideoCoolDown) {
    UserModel& model = UserModel::Instance();
    model.Setcd2(10);
    // Moves away from the start first, to show that the wait runs from the video and not from the
    // start: the video is at 20 s, so 30 s is still too early with a cd2 of 10.
    world.Advance(20.0);
    model.SetVideoTime();
    world.Advance(10.0);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    world.Frames(1);
    EXPECT_TRUE(model.ShowInterstitial_homepage_Ad());
}

// HomeBack is taken as a position in a cycle of N, with a remainder of 0 as the last position, and
// the ad shows at the last S positions. With N 3 and S 2 those are 2 and 3, so 1 gives no. With S
// 0 there are none. A negative HomeBack such as -3 still lands on the last position.
TEST_F(UserModelTest, HomePageShowsAtTheLastPositionsOfEachCycle) {
    struct Case {
        int32_t cycle, shown, homeBack;
        bool expected;
    };
    const Case cases[] = {
        {3, 2, 0, true}, {3, 2, 1, false}, {3, 2, 2, true},   {3, 2, 3, true},
        {5, 1, 0, true}, {5, 1, 4, false}, {5, 1, 5, true},   {5, 1, 10, true},
        {1, 1, 7, true}, {4, 0, 4, false}, {3, 1, -1, false}, {3, 1, -3, true},
    };
    UserModel& model = UserModel::Instance();
    // One frame takes the clock past the cool-downs, which even at zero need some time to have
    // passed. Without it every case would give false.
    world.Frames(1);
    for (const Case& c : cases) {
        model.Setinterstitial_homepage_JuNum_before(c.cycle);
        model.Setshow_interstitial_homepage_num_before(c.shown);
        model.SetHomeBack(c.homeBack);
        EXPECT_EQ(model.ShowInterstitial_homepage_Ad(), c.expected)
            << "N " << c.cycle << " S " << c.shown << " HomeBack " << c.homeBack;
    }
}

// A cycle of 0 has no positions and can't be divided by, so it has to be caught before the
// remainder is taken.
TEST_F(UserModelTest, NoCycleBeforeMeansNeverInEitherPhase) {
    UserModel& model = UserModel::Instance();
    world.Frames(1);
    model.Setinterstitial_homepage_JuNum_before(0);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    // The later cycle still has its default of 3 here, yet the answer stays no: a zero in the
    // earlier cycle switches the ad off in both phases.
    model.SetgameHour(0);  // the later phase from the start
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
    model.Setinterstitial_homepage_JuNum_before(5);
    // With the earlier cycle back at 5, a zero in the later one is enough to switch the ad off in
    // this phase.
    model.Setinterstitial_homepage_JuNum_later(0);
    EXPECT_FALSE(model.ShowInterstitial_homepage_Ad());
}

// The first run stores the first open time and the later ones measure from it. With gameHour at
// its default of 24, a start after 23.9 hours still uses the cycle of 5, and one after 24 hours
// uses the cycle of 3.
TEST(UserModelRuns, LaterPhaseCountsHoursFromTheFirstStartOfTheInstall) {
    testing_support::TempDir data;
    // HomeBack 3 is the last position of a later cycle (N 3) but not of an
    // earlier one (N 5).
    auto ask = [](UserModel& model, rt::World& world) {
        // Lets some time pass, so that the answer depends on the phase and not on the cool-downs.
        world.RunFrames(1);
        model.SetHomeBack(3);
        return std::string(model.ShowInterstitial_homepage_Ad() ? "later" : "before");
    };
    EXPECT_EQ(RunApp(data, kDay, ask), "before");
    EXPECT_EQ(RunApp(data, kDay.AddHours(23.9), ask), "before");
    EXPECT_EQ(RunApp(data, kDay.AddHours(24), ask), "later");
}

}  // namespace
}  // namespace velmora

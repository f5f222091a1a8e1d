/*
 * Keeps the user's flags, counters and time stamps in memory in step with the preference store,
 * and decides whether a return to the home page may show an interstitial. The constructor loads
 * the persisted values, counts the day's opening and then adds SetVideoTime to the rewarded-video
 * list. After that, getters read memory, while the setters here for persisted values change the
 * field and the store together. The home-page decision combines this run's ad time stamps, the
 * stored first-open time and the pacing values set from outside.
 */
#include "userstate/UserModel.h"

#include <limits>

#include "runtime/core/Debug.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Time.h"
#include "runtime/values/Culture.h"
#include "userstate/PlayerPrefs.h"
#include "util/UtilTools.h"

namespace velmora {

namespace {

// These texts are the keys of data already stored on devices: changing one makes the old entry
// unreachable, and the value starts again from its default. They share one key space with the
// daily opening counts, whose keys are bare dates.
constexpr const char* kCloseRate = "m_CloseRate";
constexpr const char* kShowRateNum = "ShowRateNum";
constexpr const char* kNewInstal = "m_NewInstal";
constexpr const char* kShowNotNetNum = "m_ShowNotNetNum";
constexpr const char* kAgreedGDPR = "m_AgreedGDPR";
constexpr const char* kIsFristPlayGame = "UserModelIsFristPlayGame";
constexpr const char* kIsFacebookLoginRewarded = "UserModelIsFacebookLoginRewarded";
constexpr const char* kHasEnteredGame = "UserModelHasEnteredGame";
constexpr const char* kFristOpenTime = "UserModel_FristOpenTime";
constexpr const char* kFirstOpenApp = "m_FirstOpenApp";
constexpr const char* kFirstBoold = "m_FirstBoold";
constexpr const char* kFirstPassLevel = "m_FirstPassLevel";
constexpr const char* kFirstHeCheng = "m_FirstHeCheng";
constexpr const char* kFirstShowBox = "m_FirstShowBox";
constexpr const char* kFirstClickBox = "m_FirstClickBox";
constexpr const char* kFirstClickBoxFree = "m_FirstClickBoxFree";
constexpr const char* kFirstDefeatedLevel = "m_FirstDefeatedLevel";
constexpr const char* kFirstGameTime = "m_FirstGameTime";
constexpr const char* kFirstCloseApp = "m_FirstCloseApp";
constexpr const char* kVideoNum = "m_VideoNum";

// A count one higher, stopping at the top of the range (stored counts are
// outside input and may already sit there).
int32_t OneMore(int32_t count) {
    return count == std::numeric_limits<int32_t>::max() ? count : count + 1;
}

// A first-time flag: false for the rest of the run, the given value stored
// for the next one.
void SetOneWay(bool& field, const char* key, bool value) {
    // The argument reaches the store but not the field. After a call with true the flag reads
    // false now and true again in the next run; after false it stays false in later runs as well,
    // until the store is erased.
    field = false;
    PlayerPrefs::SetBool(key, value);
}

// Logs without repairing the entry, so the same text is reported again at the next start unless
// something overwrites it.
void ReportUnreadable(const std::string& key, const std::string& text) {
    rt::Debug::LogWarning("UserModel: stored " + key + " \"" + text +
                          "\" is not a date-time; using the current local time");
}

}  // namespace

rt::Delegate<>& UserModel::WatchVideoClose() {
    // Built on the first call, so the model and the code that runs the list may come in either
    // order and still share one list.
    static rt::Delegate<> actions;
    return actions;
}

UserModel::UserModel() {
    // Taken once, so the close-rate default, the open time and the day key agree even when
    // midnight passes during loading.
    const rt::DateTime now = rt::DateTime::Now();
    m_CloseRate = ReadDateTime(kCloseRate, now);
    m_ShowRateNum = PlayerPrefs::GetInt(kShowRateNum, 0);
    // The default passed to each read is the first-run value: true for flags that start set, false
    // or 0 for the others.
    m_NewInstal = PlayerPrefs::GetBool(kNewInstal, true);
    SetCurrentOpenTime(now);

    // Every creation counts one opening under the bare date, so the store
    // gains one key per day the app starts.
    const std::string today = UtilTools::ToTimeYYYYMMDD(now);
    // A missing key counts as 0, so the first start of a day stores 1; a start that finds 2 stores
    // 3.
    m_OpenNum = OneMore(PlayerPrefs::GetInt(today, 0));
    PlayerPrefs::SetInt(today, m_OpenNum);

    m_ShowNotNetNum = PlayerPrefs::GetInt(kShowNotNetNum, 0);
    m_AgreedGDPR = PlayerPrefs::GetBool(kAgreedGDPR, false);
    // Field and key differ in name here: this field backs IsFristPlayGame(), while IsStartOneDay()
    // reads m_IsStartOneDayFlag.
    m_IsStartOneDay = PlayerPrefs::GetBool(kIsFristPlayGame, true);
    m_IsFacebookLoginRewarded = PlayerPrefs::GetBool(kIsFacebookLoginRewarded, false);
    m_HasEnteredGame = PlayerPrefs::GetBool(kHasEnteredGame, false);
    SetFristOpenTime(ReadFristOpenTime());

    m_FirstOpenApp = PlayerPrefs::GetBool(kFirstOpenApp, true);
    m_FirstBoold = PlayerPrefs::GetBool(kFirstBoold, true);
    m_FirstPassLevel = PlayerPrefs::GetBool(kFirstPassLevel, true);
    m_FirstHeCheng = PlayerPrefs::GetBool(kFirstHeCheng, true);
    m_FirstShowBox = PlayerPrefs::GetBool(kFirstShowBox, true);
    m_FirstClickBox = PlayerPrefs::GetBool(kFirstClickBox, true);
    m_FirstClickBoxFree = PlayerPrefs::GetBool(kFirstClickBoxFree, true);
    m_FirstDefeatedLevel = PlayerPrefs::GetBool(kFirstDefeatedLevel, true);
    m_FirstGameTime = PlayerPrefs::GetBool(kFirstGameTime, true);
    m_FirstCloseApp = PlayerPrefs::GetBool(kFirstCloseApp, true);
    m_VideoNum = PlayerPrefs::GetInt(kVideoNum, 0);

    // Comes after m_VideoNum is loaded, because SetVideoTime adds one to that field and stores the
    // result; run earlier, it would overwrite the saved count with 1.
    WatchVideoClose() += rt::Bind(this, &UserModel::SetVideoTime);
}

// Parses with TryParse rather than calling PlayerPrefs::GetDateTime, which throws on malformed
// text and would make the constructor fail. The invariant culture must match the one SetDateTime
// writes with.
rt::DateTime UserModel::ReadDateTime(const std::string& key, const rt::DateTime& fallback) {
    const std::string text =
        PlayerPrefs::GetString(key, fallback.ToString(rt::Culture::Invariant()));
    if (auto parsed = rt::DateTime::TryParse(text, rt::Culture::Invariant()))
        return *parsed;
    ReportUnreadable(key, text);
    return rt::DateTime::Now();
}

rt::DateTime UserModel::ReadFristOpenTime() {
    // Through the text form, so the fraction of a second is dropped as it is
    // for a stored value.
    const std::string nowText = rt::DateTime::Now().ToString(rt::Culture::Invariant());
    if (!PlayerPrefs::HasKey(kFristOpenTime)) {
        // The first run of the install fixes the first-open time.
        PlayerPrefs::SetString(kFristOpenTime, nowText);
    }
    // The default matters when the store refused the write above: the key is still missing then,
    // and this run uses nowText.
    const std::string text = PlayerPrefs::GetString(kFristOpenTime, nowText);
    if (auto parsed = rt::DateTime::TryParse(text, rt::Culture::Invariant()))
        return *parsed;
    ReportUnreadable(kFristOpenTime, text);
    return rt::DateTime::Now();
}

void UserModel::SetNewInstal(bool value) {
    m_NewInstal = value;
    PlayerPrefs::SetBool(kNewInstal, value);
}

void UserModel::SetAgreedGDPR(bool value) {
    m_AgreedGDPR = value;
    PlayerPrefs::SetBool(kAgreedGDPR, value);
    if (!value) {
        rt::Debug::Log("gdpr _________________________");
        // The erase also takes the first-open time and today's count. The next start therefore
        // fixes a new first-open time and counts from 1, while setters called later in this run
        // write their keys into the emptied store.
        PlayerPrefs::DeleteAll();
    }
}

void UserModel::SetShowNotNetNum(int32_t value) {
    m_ShowNotNetNum = value;
    PlayerPrefs::SetInt(kShowNotNetNum, value);
}

void UserModel::SetIsFristPlayGame(bool value) {
    m_IsStartOneDay = value;
    PlayerPrefs::SetBool(kIsFristPlayGame, value);
}

void UserModel::SetIsFacebookLoginRewarded(bool value) {
    m_IsFacebookLoginRewarded = value;
    PlayerPrefs::SetBool(kIsFacebookLoginRewarded, value);
}

void UserModel::SetHasEnteredGame(bool value) {
    m_HasEnteredGame = value;
    PlayerPrefs::SetBool(kHasEnteredGame, value);
}

void UserModel::SetFirstOpenApp(bool value) {
    SetOneWay(m_FirstOpenApp, kFirstOpenApp, value);
}
void UserModel::SetFirstBoold(bool value) {
    SetOneWay(m_FirstBoold, kFirstBoold, value);
}
void UserModel::SetFirstPassLevel(bool value) {
    SetOneWay(m_FirstPassLevel, kFirstPassLevel, value);
}
void UserModel::SetFirstHeCheng(bool value) {
    SetOneWay(m_FirstHeCheng, kFirstHeCheng, value);
}
void UserModel::SetFirstShowBox(bool value) {
    SetOneWay(m_FirstShowBox, kFirstShowBox, value);
}
void UserModel::SetFirstClickBox(bool value) {
    SetOneWay(m_FirstClickBox, kFirstClickBox, value);
}
void UserModel::SetFirstClickBoxFree(bool value) {
    SetOneWay(m_FirstClickBoxFree, kFirstClickBoxFree, value);
}
void UserModel::SetDefeatedLevel(bool value) {
    SetOneWay(m_FirstDefeatedLevel, kFirstDefeatedLevel, value);
}
void UserModel::SetFirstGameTime(bool value) {
    SetOneWay(m_FirstGameTime, kFirstGameTime, value);
}
void UserModel::SetFirstCloseApp(bool value) {
    SetOneWay(m_FirstCloseApp, kFirstCloseApp, value);
}

void UserModel::SetVideoNum(int32_t value) {
    m_VideoNum = value;
    PlayerPrefs::SetInt(kVideoNum, value);
}

void UserModel::SetShowRateNum(int32_t value) {
    m_ShowRateNum = value;
    PlayerPrefs::SetInt(kShowRateNum, value);
}

void UserModel::SetCloseRate(const rt::DateTime& value) {
    // Memory keeps the fraction of a second that the stored text drops, so the next run may read a
    // slightly earlier time.
    m_CloseRate = value;
    PlayerPrefs::SetDateTime(kCloseRate, value);
}

void UserModel::SetInterstitialAdTimeSetCD() {
    // Running time has no meaning in another run, so this stamp is not stored and starts at 0.
    LastShowNextAdTime = rt::Time::RunningTime();
}

void UserModel::SetVideoTime() {
    LastVideoAdTime = rt::Time::RunningTime();
    // Goes through the setter so that the new count is stored at once.
    SetVideoNum(OneMore(VideoNum()));
}

bool UserModel::ShowInterstitial_homepage_Ad() const {
    const float now = rt::Time::RunningTime();
    // With cd1 at 30 and the last interstitial at 100, a running time of 130 is still refused and
    // 130.5 passes. Before the first one, the stamp of 0 makes the wait count from the start of
    // the running time.
    if (!(now - LastShowNextAdTime > static_cast<float>(m_cd1)))
        return false;
    if (!(now - LastVideoAdTime > static_cast<float>(m_cd2)))
        return false;
    // A zero cycle would make the remainder below divide by zero. The test precedes the choice of
    // phase, so a zero here refuses in the later phase too.
    if (m_homepageJuNumBefore == 0)
        return false;
    const double hours = (rt::DateTime::Now() - m_FristOpenTime).TotalHours();
    int32_t cycle = m_homepageJuNumBefore;
    int32_t shown = m_homepageNumBefore;
    // Reaching gameHour exactly already selects the later pair, whose cycle needs its own zero
    // test.
    if (hours >= static_cast<double>(m_gameHour)) {
        cycle = m_homepageJuNumLater;
        if (cycle == 0)
            return false;
        shown = m_homepageNumLater;
    }
    // Position in the cycle, 1 to N; the remainder takes the sign of HomeBack.
    int64_t position = static_cast<int64_t>(m_HomeBack) % cycle;
    // A multiple of the cycle is its last position, not position 0. With a cycle of 5, HomeBack 5
    // gives 5 and HomeBack 7 gives 2; HomeBack 0 also counts as 5.
    if (position == 0)
        position = cycle;
    // Counts the positions left after this one. With cycle 5 and shown 1, position 5 leaves 0 and
    // shows, position 4 leaves 1 and does not; shown 2 would admit both.
    return cycle - position < shown;
}

}  // namespace velmora

#pragma once

#include <cstdint>
#include <string>

#include "framework/Singleton.h"
#include "runtime/core/Delegate.h"
#include "runtime/values/DateTime.h"

namespace velmora {

// The per-install state of the user: flags, counters and time stamps, most
// persisted through PlayerPrefs under fixed keys, and the pacing values of
// advertisements. Created once per process on first use of Instance(); it
// loads every persisted value then, counts the day's opening and writes each
// value back in its setter at once (no save step). Main thread only.
//
// Stored date-time text that does not parse gives the current local time
// with one log line; creating the model never fails on stored text.
class UserModel : public Singleton<UserModel> {
public:
    // The actions run when a rewarded video ends with its reward. The session
    // manager runs them (its WatchVideoClose refers to this list); the model
    // adds its SetVideoTime when it is created.
    static rt::Delegate<>& WatchVideoClose();

    // --- persisted ---
    bool NewInstal() const { return m_NewInstal; }
    void SetNewInstal(bool value);
    // Stores the value; false then erases the whole preference store, this
    // key included. The fields in memory keep their values for the run.
    bool AgreedGDPR() const { return m_AgreedGDPR; }
    void SetAgreedGDPR(bool value);
    int32_t ShowNotNetNum() const { return m_ShowNotNetNum; }
    void SetShowNotNetNum(int32_t value);
    // The openings counted today, this run included (key: today's date).
    int32_t OpenNum() const { return m_OpenNum; }
    bool IsFristPlayGame() const { return m_IsStartOneDay; }
    void SetIsFristPlayGame(bool value);
    bool IsFacebookLoginRewarded() const { return m_IsFacebookLoginRewarded; }
    void SetIsFacebookLoginRewarded(bool value);
    bool HasEnteredGame() const { return m_HasEnteredGame; }
    void SetHasEnteredGame(bool value);

    // The first-time flags are one-way: a setter leaves the flag false for
    // the rest of the run whatever it is given, and stores what it is given,
    // which is what the next run reads.
    bool FirstOpenApp() const { return m_FirstOpenApp; }
    void SetFirstOpenApp(bool value);
    bool FirstBoold() const { return m_FirstBoold; }
    void SetFirstBoold(bool value);
    bool FirstPassLevel() const { return m_FirstPassLevel; }
    void SetFirstPassLevel(bool value);
    bool FirstHeCheng() const { return m_FirstHeCheng; }
    void SetFirstHeCheng(bool value);
    bool FirstShowBox() const { return m_FirstShowBox; }
    void SetFirstShowBox(bool value);
    bool FirstClickBox() const { return m_FirstClickBox; }
    void SetFirstClickBox(bool value);
    bool FirstClickBoxFree() const { return m_FirstClickBoxFree; }
    void SetFirstClickBoxFree(bool value);
    bool DefeatedLevel() const { return m_FirstDefeatedLevel; }
    void SetDefeatedLevel(bool value);
    bool FirstGameTime() const { return m_FirstGameTime; }
    void SetFirstGameTime(bool value);
    bool FirstCloseApp() const { return m_FirstCloseApp; }
    void SetFirstCloseApp(bool value);

    int32_t VideoNum() const { return m_VideoNum; }
    void SetVideoNum(int32_t value);
    int32_t ShowRateNum() const { return m_ShowRateNum; }
    void SetShowRateNum(int32_t value);
    const rt::DateTime& CloseRate() const { return m_CloseRate; }
    void SetCloseRate(const rt::DateTime& value);
    // Stored once, at the creation of the first run of the install.
    const rt::DateTime& FristOpenTime() const { return m_FristOpenTime; }

    // --- this run only ---
    const rt::DateTime& CrateTime() const { return m_CrateTime; }
    const rt::DateTime& CurrentOpenTime() const { return m_CurrentOpenTime; }
    bool IsStartOneDay() const { return m_IsStartOneDayFlag; }
    int32_t GameTimes() const { return m_GameTimes; }
    void SetGameTimes(int32_t value) { m_GameTimes = value; }
    int32_t HomeBack() const { return m_HomeBack; }
    void SetHomeBack(int32_t value) { m_HomeBack = value; }
    bool FacebookLogined() const { return m_FacebookLogined; }
    void SetFacebookLogined(bool value) { m_FacebookLogined = value; }
    int32_t InterstitialNum() const { return m_InterstitialNum; }
    void SetInterstitialNum(int32_t value) { m_InterstitialNum = value; }

    // Cool-downs in seconds and the phase length in hours, set by the session
    // manager after the guest login.
    int32_t cd1() const { return m_cd1; }
    void Setcd1(int32_t value) { m_cd1 = value; }
    int32_t cd2() const { return m_cd2; }
    void Setcd2(int32_t value) { m_cd2 = value; }
    int32_t gameHour() const { return m_gameHour; }
    void SetgameHour(int32_t value) { m_gameHour = value; }

    int32_t facebookShareRewardNum() const { return m_facebookShareRewardNum; }
    void SetfacebookShareRewardNum(int32_t value) { m_facebookShareRewardNum = value; }
    int32_t interstitial_gameover_JuNum_before() const { return m_gameoverJuNumBefore; }
    void Setinterstitial_gameover_JuNum_before(int32_t value) { m_gameoverJuNumBefore = value; }
    int32_t show_interstitial_gameover_num_before() const { return m_gameoverNumBefore; }
    void Setshow_interstitial_gameover_num_before(int32_t value) { m_gameoverNumBefore = value; }
    int32_t interstitial_gameover_JuNum_later() const { return m_gameoverJuNumLater; }
    void Setinterstitial_gameover_JuNum_later(int32_t value) { m_gameoverJuNumLater = value; }
    int32_t show_interstitial_gameover_num_later() const { return m_gameoverNumLater; }
    void Setshow_interstitial_gameover_num_later(int32_t value) { m_gameoverNumLater = value; }
    // The home-page pacing pairs: a cycle of N returns (JuNum) of which the
    // last S positions (num) show an interstitial; "before" while fewer than
    // gameHour hours have passed since the first-open time, "later" after.
    int32_t interstitial_homepage_JuNum_before() const { return m_homepageJuNumBefore; }
    void Setinterstitial_homepage_JuNum_before(int32_t value) { m_homepageJuNumBefore = value; }
    int32_t show_interstitial_homepage_num_before() const { return m_homepageNumBefore; }
    void Setshow_interstitial_homepage_num_before(int32_t value) { m_homepageNumBefore = value; }
    int32_t interstitial_homepage_JuNum_later() const { return m_homepageJuNumLater; }
    void Setinterstitial_homepage_JuNum_later(int32_t value) { m_homepageJuNumLater = value; }
    int32_t show_interstitial_homepage_num_later() const { return m_homepageNumLater; }
    void Setshow_interstitial_homepage_num_later(int32_t value) { m_homepageNumLater = value; }

    // Records the running time of a shown interstitial.
    void SetInterstitialAdTimeSetCD();
    // Records the running time of a rewarded video and counts it (stored).
    void SetVideoTime();
    // Whether an interstitial may show on this return to the home page: both
    // cool-downs passed (strictly), then the pacing pair of the phase.
    bool ShowInterstitial_homepage_Ad() const;
    bool ShowInterstitial_gameover_Ad() const { return true; }

private:
    friend class Singleton<UserModel>;
    UserModel();

    void SetFristOpenTime(const rt::DateTime& value) { m_FristOpenTime = value; }
    void SetCrateTime(const rt::DateTime& value) { m_CrateTime = value; }
    void SetCurrentOpenTime(const rt::DateTime& value) { m_CurrentOpenTime = value; }
    void SetIsStartOneDay(bool value) { m_IsStartOneDayFlag = value; }

    // The stored date-time, the default when absent, or the current local
    // time (with a log line) when the stored text does not parse.
    static rt::DateTime ReadDateTime(const std::string& key, const rt::DateTime& fallback);
    static rt::DateTime ReadFristOpenTime();

    rt::DateTime m_CloseRate;
    int32_t m_ShowRateNum = 0;
    bool m_NewInstal = true;

    rt::DateTime m_CrateTime;
    rt::DateTime m_CurrentOpenTime;
    bool m_IsStartOneDayFlag = false;
    int32_t m_GameTimes = 0;
    int32_t m_HomeBack = 0;
    bool m_FacebookLogined = false;
    int32_t m_InterstitialNum = 0;
    float LastShowNextAdTime = 0.0f;
    float LastVideoAdTime = 0.0f;
    int32_t m_cd1 = 0;
    int32_t m_cd2 = 0;
    int32_t m_gameHour = 24;
    int32_t m_facebookShareRewardNum = 50;
    int32_t m_gameoverJuNumBefore = 1;
    int32_t m_gameoverNumBefore = 1;
    int32_t m_gameoverJuNumLater = 1;
    int32_t m_gameoverNumLater = 1;
    int32_t m_homepageJuNumBefore = 5;
    int32_t m_homepageNumBefore = 1;
    int32_t m_homepageJuNumLater = 3;
    int32_t m_homepageNumLater = 1;

    int32_t m_OpenNum = 0;
    int32_t m_ShowNotNetNum = 0;
    bool m_AgreedGDPR = false;
    // Holds IsFristPlayGame.
    bool m_IsStartOneDay = true;
    bool m_IsFacebookLoginRewarded = false;
    bool m_HasEnteredGame = false;
    rt::DateTime m_FristOpenTime;
    bool m_FirstOpenApp = true;
    bool m_FirstBoold = true;
    bool m_FirstPassLevel = true;
    bool m_FirstHeCheng = true;
    bool m_FirstShowBox = true;
    bool m_FirstClickBox = true;
    bool m_FirstClickBoxFree = true;
    bool m_FirstDefeatedLevel = true;
    bool m_FirstGameTime = true;
    bool m_FirstCloseApp = true;
    int32_t m_VideoNum = 0;
};

}  // namespace velmora

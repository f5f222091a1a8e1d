#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/AdSdk.h"
#include "sim/PhoneDialog.h"

namespace sim {

// The simulated ad-mediation SDK with test ads: interstitials that cover the
// screen until closed, rewarded videos that count down to their reward and
// may be closed early, and a banner. Loads finish after the load latency,
// filled or not as the switches say; events are raised from Tick, on the
// main thread, never inside the request that causes them.
//
// The SDK starts only with a key of its form (86 letters, digits, '-' or
// '_'); unit ids are 16 lowercase hexadecimal digits. Calls are recorded
// with the key and unit ids masked, since they are deployment settings.
class AdNetwork : public rt::AdSdk {
public:
    enum class Fill { Ready, NoFill };
    enum class UnitState { Idle, Loading, Ready, Showing };

    static constexpr int32_t ErrorNoFill = 204;
    static constexpr int32_t ErrorNotStarted = -1;
    static constexpr int32_t ErrorInvalidUnit = -2;
    static constexpr int32_t ErrorNotReady = -23;
    static constexpr double RewardSeconds = 5.0;
    static constexpr double AutoCloseSeconds = 3.0;

    struct Banner {
        rt::BannerPosition position = rt::BannerPosition::BottomCenter;
        rt::Color background{0.0f, 0.0f, 0.0f, 0.0f};
        bool visible = false;
    };

    struct Switches {
        Fill interstitialFill = Fill::Ready;
        double interstitialLatency = 0.5;
        Fill rewardedFill = Fill::Ready;
        double rewardedLatency = 0.5;
        Fill bannerFill = Fill::Ready;
        // Full-screen ads close by themselves (for runs without a person).
        bool autoClose = false;
    };

    static bool IsValidSdkKey(const std::string& key);
    static bool IsValidUnitId(const std::string& unitId);

    void SetSdkKey(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override;
    void InitializeSdk() override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) override;
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewardedAd(const std::string& unitId) override;
    bool IsRewardedAdReady(const std::string& unitId) override;
    void ShowRewardedAd(const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, rt::BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, const rt::Color& color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    Switches switches;

    // Advances loads, the full-screen ad on show and queued events.
    void Tick(double now);
    // The person closes the full-screen ad; nothing happens when none shows.
    void CloseFullScreen();
    // The person taps the rewarded video.
    void ClickRewarded();

    bool Initialized() const { return m_initialized; }
    UnitState InterstitialState(const std::string& unitId) const;
    UnitState RewardedState(const std::string& unitId) const;
    std::optional<Banner> BannerOf(const std::string& unitId) const;
    // The shown full-screen ad: "interstitial" or "rewarded", or empty.
    std::string ShowingKind() const;
    bool RewardGranted() const { return m_showing && m_showing->rewardGranted; }

    void OnGUI();
    // The full-screen ad as a dialog of the screen, attached with the phone's screen.
    PhoneDialog& FullScreen() { return m_fullScreen; }

private:
    struct Unit {
        UnitState state = UnitState::Idle;
        double readyAt = 0.0;
    };
    struct Showing {
        bool rewarded = false;
        std::string unitId;
        double since = -1.0;
        bool rewardGranted = false;
    };

    void Record(const std::string& method, std::vector<std::string> args = {}) const;
    void Later(std::function<void()> event) { m_later.push_back(std::move(event)); }
    void Load(bool rewarded, const std::string& unitId);
    void Show(bool rewarded, const std::string& unitId);
    void FinishLoad(bool rewarded, const std::string& unitId, Unit& unit);
    static void TraceEvent(const char* event, bool rewarded);

    std::string m_sdkKey;
    bool m_started = false;
    bool m_initialized = false;
    std::map<std::string, Unit> m_interstitials;
    std::map<std::string, Unit> m_rewarded;
    std::map<std::string, Banner> m_banners;
    std::optional<Showing> m_showing;
    PhoneDialog m_fullScreen;
    std::vector<std::function<void()>> m_later;
    double m_now = 0.0;
    int m_countdown = -1;
};

}  // namespace sim

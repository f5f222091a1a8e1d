#include "sim/AdNetwork.h"

#include <cmath>

#include "runtime/core/Debug.h"
#include "runtime/core/Redact.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/ui/GUI.h"
#include "sim/CallLog.h"

namespace sim {

namespace {

constexpr const char* kTarget = "AdSdk";
constexpr const char* kUnitMask = "[unit]";

std::string ColorText(const rt::Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g,%g,%g", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

bool AdNetwork::IsValidSdkKey(const std::string& key) {
    if (key.size() != 86)
        return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            return false;
    return true;
}

bool AdNetwork::IsValidUnitId(const std::string& unitId) {
    if (unitId.size() != 16)
        return false;
    for (char c : unitId)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void AdNetwork::Record(const std::string& method, std::vector<std::string> args) const {
    CallLog::Instance().Record(kTarget, method, std::move(args));
}

void AdNetwork::TraceEvent(const char* event, bool rewarded) {
    rt::Trace::Emit("ad", {{"format", rewarded ? "rewarded" : "interstitial"}, {"event", event}});
}

void AdNetwork::SetSdkKey(const std::string& sdkKey) {
    Record("SetSdkKey", {rt::Redact::Mask});
    m_sdkKey = sdkKey;
}

void AdNetwork::SetUserId(const std::string& userId) {
    Record("SetUserId", {userId});
}

void AdNetwork::InitializeSdk() {
    Record("InitializeSdk");
    if (m_started)
        return;
    if (!IsValidSdkKey(m_sdkKey)) {
        rt::Debug::LogError(
            "ad SDK: the SDK key is not of the account's form; the SDK does not start");
        return;
    }
    m_started = true;
    Later([this] {
        m_initialized = true;
        rt::Trace::Emit("ad", {{"event", "sdk-initialized"}});
        SdkInitialized.Invoke(rt::AdSdkConfiguration{"US"});
    });
}

void AdNetwork::LoadInterstitial(const std::string& unitId) {
    Record("LoadInterstitial", {kUnitMask});
    Load(false, unitId);
}

void AdNetwork::LoadRewardedAd(const std::string& unitId) {
    Record("LoadRewardedAd", {kUnitMask});
    Load(true, unitId);
}

void AdNetwork::Load(bool rewarded, const std::string& unitId) {
    auto fail = [this, rewarded, unitId](int32_t code, const char* message) {
        Later([this, rewarded, unitId, error = rt::AdError{code, message}] {
            TraceEvent("load-failed", rewarded);
            (rewarded ? RewardedAdLoadFailed : InterstitialLoadFailed).Invoke(unitId, error);
        });
    };
    if (!IsValidUnitId(unitId))
        return fail(ErrorInvalidUnit, "invalid ad unit id");
    if (!m_initialized)
        return fail(ErrorNotStarted, "the SDK has not started");
    Unit& unit = (rewarded ? m_rewarded : m_interstitials)[unitId];
    switch (unit.state) {
        case UnitState::Loading:
        case UnitState::Showing:
            return;
        case UnitState::Ready:
            Later([this, rewarded, unitId] {
                (rewarded ? RewardedAdLoaded : InterstitialLoaded).Invoke(unitId);
            });
            return;
        case UnitState::Idle:
            unit.state = UnitState::Loading;
            unit.readyAt =
                m_now + (rewarded ? switches.rewardedLatency : switches.interstitialLatency);
            return;
    }
}

void AdNetwork::FinishLoad(bool rewarded, const std::string& unitId, Unit& unit) {
    Fill fill = rewarded ? switches.rewardedFill : switches.interstitialFill;
    if (fill == Fill::Ready) {
        unit.state = UnitState::Ready;
        TraceEvent("loaded", rewarded);
        (rewarded ? RewardedAdLoaded : InterstitialLoaded).Invoke(unitId);
    } else {
        unit.state = UnitState::Idle;
        TraceEvent("load-failed", rewarded);
        (rewarded ? RewardedAdLoadFailed : InterstitialLoadFailed)
            .Invoke(unitId, {ErrorNoFill, "no fill"});
    }
}

bool AdNetwork::IsInterstitialReady(const std::string& unitId) {
    Record("IsInterstitialReady", {kUnitMask});
    return InterstitialState(unitId) == UnitState::Ready;
}

bool AdNetwork::IsRewardedAdReady(const std::string& unitId) {
    Record("IsRewardedAdReady", {kUnitMask});
    return RewardedState(unitId) == UnitState::Ready;
}

void AdNetwork::ShowInterstitial(const std::string& unitId) {
    Record("ShowInterstitial", {kUnitMask});
    Show(false, unitId);
}

void AdNetwork::ShowRewardedAd(const std::string& unitId) {
    Record("ShowRewardedAd", {kUnitMask});
    Show(true, unitId);
}

void AdNetwork::Show(bool rewarded, const std::string& unitId) {
    auto& units = rewarded ? m_rewarded : m_interstitials;
    auto it = units.find(unitId);
    if (m_showing || it == units.end() || it->second.state != UnitState::Ready) {
        Later([this, rewarded, unitId] {
            TraceEvent("failed-to-display", rewarded);
            (rewarded ? RewardedAdFailedToDisplay : InterstitialFailedToDisplay)
                .Invoke(unitId, {ErrorNotReady, "the ad is not ready"});
        });
        return;
    }
    it->second.state = UnitState::Showing;
    m_showing = Showing{rewarded, unitId, m_now, false};
    m_fullScreen.ShowControl("LearnMore", rewarded);
    m_fullScreen.SetShown(true);
    TraceEvent("shown", rewarded);
    if (rewarded)
        Later([this, unitId] { RewardedAdDisplayed.Invoke(unitId); });
    rt::World::NoteRedraw();
}

void AdNetwork::CloseFullScreen() {
    if (!m_showing)
        return;
    Showing closed = *m_showing;
    m_showing.reset();
    m_fullScreen.SetShown(false);
    auto& units = closed.rewarded ? m_rewarded : m_interstitials;
    units[closed.unitId].state = UnitState::Idle;
    Later([this, closed] {
        TraceEvent("hidden", closed.rewarded);
        (closed.rewarded ? RewardedAdHidden : InterstitialHidden).Invoke(closed.unitId);
    });
    rt::World::NoteRedraw();
}

void AdNetwork::ClickRewarded() {
    if (!m_showing || !m_showing->rewarded)
        return;
    Later([this, unitId = m_showing->unitId] { RewardedAdClicked.Invoke(unitId); });
}

void AdNetwork::Tick(double now) {
    m_now = now;
    std::vector<std::function<void()>> due;
    due.swap(m_later);
    for (auto& event : due)
        event();

    for (bool rewarded : {false, true}) {
        auto& units = rewarded ? m_rewarded : m_interstitials;
        std::vector<std::string> finished;
        for (auto& [id, unit] : units)
            if (unit.state == UnitState::Loading && unit.readyAt <= now)
                finished.push_back(id);
        for (const std::string& id : finished)
            FinishLoad(rewarded, id, units[id]);
    }

    if (!m_showing)
        return;
    double shownFor = now - m_showing->since;
    if (m_showing->rewarded && !m_showing->rewardGranted) {
        int countdown = static_cast<int>(std::ceil(RewardSeconds - shownFor));
        if (countdown != m_countdown)
            rt::World::NoteRedraw();
        m_countdown = countdown;
        if (shownFor >= RewardSeconds) {
            m_showing->rewardGranted = true;
            TraceEvent("reward", true);
            RewardedAdReceivedReward.Invoke(m_showing->unitId, rt::AdReward{"coins", 1});
        }
    }
    if (m_showing && switches.autoClose &&
        (m_showing->rewarded ? m_showing->rewardGranted : shownFor >= AutoCloseSeconds))
        CloseFullScreen();
}

AdNetwork::UnitState AdNetwork::InterstitialState(const std::string& unitId) const {
    auto it = m_interstitials.find(unitId);
    return it == m_interstitials.end() ? UnitState::Idle : it->second.state;
}

AdNetwork::UnitState AdNetwork::RewardedState(const std::string& unitId) const {
    auto it = m_rewarded.find(unitId);
    return it == m_rewarded.end() ? UnitState::Idle : it->second.state;
}

void AdNetwork::CreateBanner(const std::string& unitId, rt::BannerPosition position) {
    Record(
        "CreateBanner",
        {kUnitMask, position == rt::BannerPosition::BottomCenter ? "bottom-center" : "top-center"});
    if (!IsValidUnitId(unitId)) {
        rt::Debug::LogError("ad SDK: the banner unit id is not of the account's form; no banner");
        return;
    }
    m_banners[unitId] = Banner{
        position, m_banners.count(unitId) ? m_banners[unitId].background : rt::Color{0, 0, 0, 0},
        false};
}

void AdNetwork::SetBannerBackgroundColor(const std::string& unitId, const rt::Color& color) {
    Record("SetBannerBackgroundColor", {kUnitMask, ColorText(color)});
    if (auto it = m_banners.find(unitId); it != m_banners.end())
        it->second.background = color;
}

void AdNetwork::ShowBanner(const std::string& unitId) {
    Record("ShowBanner", {kUnitMask});
    if (auto it = m_banners.find(unitId); it != m_banners.end())
        it->second.visible = true;
    rt::World::NoteRedraw();
}

void AdNetwork::HideBanner(const std::string& unitId) {
    Record("HideBanner", {kUnitMask});
    if (auto it = m_banners.find(unitId); it != m_banners.end())
        it->second.visible = false;
    rt::World::NoteRedraw();
}

std::optional<AdNetwork::Banner> AdNetwork::BannerOf(const std::string& unitId) const {
    auto it = m_banners.find(unitId);
    if (it == m_banners.end())
        return std::nullopt;
    return it->second;
}

std::string AdNetwork::ShowingKind() const {
    if (!m_showing)
        return {};
    return m_showing->rewarded ? "rewarded" : "interstitial";
}

void AdNetwork::OnGUI() {
    rt::GUIStyle style;
    style.alignment = rt::TextAnchor::MiddleCenter;
    if (m_initialized && switches.bannerFill == Fill::Ready) {
        for (const auto& [id, banner] : m_banners) {
            if (!banner.visible)
                continue;
            float y = banner.position == rt::BannerPosition::BottomCenter ? 1920.0f - 160.0f : 0.0f;
            rt::GUI::Box({90, y, 900, 160}, banner.background);
            rt::GUIStyle label = style;
            label.color = {0.2f, 0.2f, 0.2f, 1.0f};
            rt::GUI::Label({90, y, 900, 160}, "Test banner", label);
        }
    }
    if (!m_showing)
        return;
    rt::GUI::Box({0, 0, 1080, 1920}, {0.05f, 0.05f, 0.1f, 1.0f});
    style.fontSize = 56;
    if (!m_showing->rewarded) {
        rt::GUI::Label({0, 800, 1080, 200}, "Test interstitial", style);
    } else {
        rt::GUI::Label({0, 700, 1080, 200}, "Test rewarded video", style);
        double left = RewardSeconds - (m_now - m_showing->since);
        std::string line =
            m_showing->rewardGranted
                ? "Reward granted"
                : "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, left)))) +
                      " s";
        style.fontSize = 40;
        rt::GUI::Label({0, 920, 1080, 120}, line, style);
        if (m_fullScreen.Face("LearnMore", {290, 1200, 500, 120}, "Learn more"))
            ClickRewarded();
    }
    if (m_fullScreen.Face("Close", {880, 60, 140, 140}, "X"))
        CloseFullScreen();
}

}  // namespace sim

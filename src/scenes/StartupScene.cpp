/*
 * Builds the splash screen and sets up the objects that outlast its widgets' construction: the
 * bridge, the session manager and the wait indicator. Each of these is made only if none is there
 * yet, so building the scene again adds no second one. BuildSplash lays out the widgets, puts
 * LoginScene and SplashView on the same root and hands the view the parts it moves and fills.
 */
#include "scenes/StartupScene.h"

#include <string>

#include "bridge/SDKBridge.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/platform/Settings.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Dialog.h"
#include "scenes/MainMenuTheme.h"
#include "scenes/SplashView.h"
#include "scenes/UiBuilder.h"
#include "scenes/WaitIndicator.h"
#include "session/LoginScene.h"
#include "session/SDKMgr.h"

namespace velmora {

namespace {

using T = MainMenuTheme;
using UI = UiBuilder;

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A whole number of at least 0 from the settings, or the fallback.
int32_t NonNegativeSetting(const std::string& path, int32_t fallback) {
    // The fallback serves a missing value as well as a negative one: 0 passes, while -5 is logged
    // and replaced.
    const int32_t value = rt::Settings::Instance().GetInt(path, fallback);
    if (value >= 0)
        return value;
    rt::Debug::LogWarning("Settings \"" + path + "\" must not be negative; the default is used");
    return fallback;
}

}  // namespace

// Hands over the function and builds nothing yet; the scene is made when the manager loads it by
// kName.
void StartupScene::Register() {
    rt::SceneManager::Register(kName, &StartupScene::Build);
}

void StartupScene::Build() {
    // The progress holder first: the session manager looks for it when it wakes.
    BuildSplash();

    if (!rt::Find(SDKBridge::ObjectName))
        rt::GameObject::Create("SDKBridge").AddComponent<SDKBridge>();

    if (!SDKMgr::Instacne) {
        rt::GameObject& object = rt::GameObject::Create(SDKMgr::kObjectName);
        // Configured only when created: a manager that is already there keeps its values, whatever
        // the settings say now.
        Configure(object.AddComponent<SDKMgr>());
    }

    if (!rt::FindObjectOfType<WaitIndicator>()) {
        rt::GameObject& object = rt::GameObject::Create("WaitIndicator");
        object.AddComponent<WaitIndicator>();
        // Kept when another scene replaces the splash, so that one indicator serves the later
        // scenes too.
        rt::DontDestroyOnLoad(object);
    }
}

void StartupScene::Configure(SDKMgr& manager) {
    manager.interstitial_cd = NonNegativeSetting("session.interstitial_cd", 0);
    manager.video_cd = NonNegativeSetting("session.video_cd", 0);
    manager.game_hour = NonNegativeSetting("session.game_hour", 24);
}

SplashView& StartupScene::BuildSplash() {
    rt::GameObject& root = UI::Fill("Splash", nullptr);
    UI::Paint(root, T::Background);
    // On the root, where SplashView is added later, so that the view can fetch it from there as
    // its source of progress.
    root.AddComponent<LoginScene>();

    UI::Picture(UI::Node("Glow", &root, kCentre, {0.0f, 260.0f}, {760.0f, 760.0f}), "ui/ring.png",
                rt::Color{T::Accent.r, T::Accent.g, T::Accent.b, 0.16f});
    UI::Picture(UI::Node("Logo", &root, kCentre, {0.0f, 260.0f}, {300.0f, 300.0f}), "ui/shield.png",
                T::Accent);
    UI::Label(UI::Node("Title", &root, kCentre, {0.0f, -10.0f}, {900.0f, 120.0f}), "Velmora", 96,
              T::TextPrimary, rt::TextAnchor::MiddleCenter, true);
    UI::Label(UI::Node("Tagline", &root, kCentre, {0.0f, -100.0f}, {900.0f, 60.0f}),
              "Private by default", 40, T::TextMuted);

    rt::GameObject& track =
        UI::Node("ProgressTrack", &root, {0.5f, 0.0f}, {0.0f, 420.0f}, {720.0f, 18.0f});
    UI::Paint(track, T::SurfaceRaised, rt::ImageShape::Rounded, 9.0f);
    // Starts stretched over the whole track. SplashView::ShowFill moves its right anchor, so a
    // fraction of 0.4 covers the left 40 percent and no width has to be worked out.
    rt::GameObject& fill = UI::Fill("ProgressFill", &track);
    UI::Paint(fill, T::Accent, rt::ImageShape::Rounded, 9.0f);
    rt::GameObject& percent =
        UI::Node("Percent", &root, {0.5f, 0.0f}, {0.0f, 350.0f}, {400.0f, 60.0f});
    rt::Text& percentText = UI::Label(percent, "0%", 36, T::TextMuted);

    // Made after the logo and the bar, so that its dimming and its card lie over them.
    rt::GameObject& prompt = UI::Fill("RetryPrompt", &root);
    UI::Paint(prompt, T::Dim);
    rt::GameObject& card = UI::Node("Card", &prompt, kCentre, {0.0f, 0.0f}, {860.0f, 560.0f});
    UI::Paint(card, T::Surface, rt::ImageShape::Rounded, 36.0f);
    UI::Label(UI::Node("Heading", &card, kCentre, {0.0f, 170.0f}, {760.0f, 80.0f}),
              "Connection problem", 52, T::TextPrimary, rt::TextAnchor::MiddleCenter, true);
    rt::Text& message =
        UI::Label(UI::Node("Message", &card, kCentre, {0.0f, 40.0f}, {760.0f, 160.0f}),
                  SplashView::kFirstPromptText, 38, T::TextMuted);
    rt::GameObject& retry =
        UI::Node("RetryButton", &card, kCentre, {0.0f, -170.0f}, {520.0f, 120.0f});
    UI::Paint(retry, T::Accent, rt::ImageShape::Rounded, 60.0f);
    rt::Button& retryButton = retry.AddComponent<rt::Button>();
    UI::Label(UI::Fill("Label", &retry), "Retry", 44, T::TextPrimary, rt::TextAnchor::MiddleCenter,
              true);

    // LoginScene has to be on the root by now. Without it progress would be empty and the target
    // would count as 0, so the bar would stand still and the phone would not move on to the main
    // screen.
    SplashView& view = root.AddComponent<SplashView>();
    view.progress = root.GetComponent<LoginScene>();
    view.barFill = fill.GetComponent<rt::RectTransform>();
    view.percentText = &percentText;
    view.retryPrompt = &prompt;
    view.retryButton = &retryButton;
    view.promptMessage = &message;
    // The card holds the input while it shows; Enter retries at once.
    prompt.AddComponent<rt::Dialog>().initialFocus = retryButton;
    // Hidden already here, so that the prompt does not show before SplashView::Start hides it too;
    // SplashView::OnNotNet switches it on.
    prompt.SetActive(false);
    return view;
}

}  // namespace velmora

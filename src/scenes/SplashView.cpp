/*
 * Moves the start-up bar towards the holder's target frame by frame and asks for the main screen
 * once. Loading goes by the target itself and does not wait for the bar to catch up. Separately, a
 * dispatched event opens the retry prompt and brings the action that the retry button runs; the
 * observer is held from Awake to OnDestroy.
 */
#include "scenes/SplashView.h"

#include <algorithm>
#include <string>

#include "framework/Dispatcher.h"
#include "runtime/core/Debug.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "session/EventName.h"
#include "session/NotNetArgs.h"
#include "session/SDKMgr.h"

namespace velmora {

void SplashView::Awake() {
    Dispatcher::Instance().AddObserver(GameObject(), EventName::UI_NotNet,
                                       rt::Bind(this, &SplashView::OnNotNet));
    m_registered = true;
}

void SplashView::Start() {
    if (retryButton)
        retryButton->onClick += rt::Bind(this, &SplashView::OnRetryClick);
    if (retryPrompt)
        retryPrompt->SetActive(false);
    ShowFill(0.0f);
}

void SplashView::OnDestroy() {
    if (m_registered)
        Dispatcher::Instance().RemoveObserver(GameObject(), EventName::UI_NotNet);
    m_registered = false;
}

void SplashView::Update() {
    const float target = progress ? progress->target : 0.0f;
    // The done target fills the whole bar: 0.325 gives 0.5, and 0.65 or more gives 1.
    const float goal = std::clamp(target / kDoneTarget, 0.0f, 1.0f);
    // A target that drops leaves the bar where it is. At 1.5 per second a full run takes two
    // thirds of a second.
    if (m_shown < goal)
        ShowFill(std::min(goal, m_shown + kFillSpeed * rt::Time::DeltaTime()));

    if (m_loadRequested)
        return;
    if (SDKMgr::IsWindows() || target >= kDoneTarget) {
        // Set before the load, so that later frames do not ask for it again.
        m_loadRequested = true;
        rt::SceneManager::LoadScene("MainMenu");
    }
}

void SplashView::ShowFill(float fraction) {
    m_shown = fraction;
    if (barFill)
        barFill->SetAnchors({0.0f, 0.0f}, {fraction, 1.0f});
    // Rounded to the nearest whole percent, and the text is set only when that number changes.
    // m_percent starts at -1, so the first 0% counts as a change.
    const int percent = static_cast<int>(fraction * 100.0f + 0.5f);
    if (percentText && percent != m_percent)
        percentText->SetText(std::to_string(percent) + "%");
    m_percent = percent;
}

void SplashView::OnNotNet(DispatchArgs* param) {
    auto* args = dynamic_cast<NotNetArgs*>(param);
    if (!args) {
        rt::Debug::LogWarning("splash: ignored \"UI_NotNet\" without its argument");
        return;
    }
    m_retry = args->action;
    ++m_prompts;
    if (promptMessage)
        promptMessage->SetText(PromptText(m_prompts));
    if (retryPrompt)
        retryPrompt->SetActive(true);
}

void SplashView::OnRetryClick() {
    if (!PromptShown())
        return;
    retryPrompt->SetActive(false);
    // Taken out first: the retry may fail at once and bring a new prompt.
    rt::Delegate<> retry = std::move(m_retry);
    m_retry.Clear();
    retry.Invoke();
}

std::string SplashView::PromptText(int prompts) {
    if (prompts <= 1)
        return kFirstPromptText;
    // The first prompt is not a retry, so the third one reads "after 2 retries".
    return "Still not verified after " + std::to_string(prompts - 1) +
           (prompts == 2 ? " retry" : " retries") + ". Check your network and try again.";
}

bool SplashView::PromptShown() const {
    return retryPrompt && retryPrompt->ActiveSelf();
}

}  // namespace velmora

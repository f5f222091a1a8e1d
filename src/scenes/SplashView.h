#pragma once

#include <string>

#include "framework/DispatchArgs.h"
#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "session/LoginScene.h"

namespace velmora {

// The start-up screen: a progress bar that follows the progress holder's
// target, and the retry prompt of "UI_NotNet". When the start-up is done it
// presents the connection screen by loading "MainMenu": on the phone once
// the target reaches 0.65, in desktop mode after the first frame.
class SplashView : public rt::Component {
public:
    static constexpr float kDoneTarget = 0.65f;
    // How fast the bar moves towards the target, in fractions per second.
    static constexpr float kFillSpeed = 1.5f;

    rt::Ref<LoginScene> progress;
    rt::Ref<rt::RectTransform> barFill;
    rt::Ref<rt::Text> percentText;
    rt::Ref<rt::GameObject> retryPrompt;
    rt::Ref<rt::Button> retryButton;
    rt::Ref<rt::Text> promptMessage;

    static constexpr const char* kFirstPromptText =
        "Your session could not be verified. Check your network and try again.";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Hides the prompt and runs the retry that the last "UI_NotNet" carried.
    void OnRetryClick();

    bool PromptShown() const;
    // The fraction the bar shows, from 0 to 1.
    float Shown() const { return m_shown; }

private:
    void OnNotNet(DispatchArgs* param);
    void ShowFill(float fraction);

    // A prompt that comes back after a retry says so, with the count, so
    // that a retry failing at once does not look as if nothing happened.
    static std::string PromptText(int prompts);

    rt::Delegate<> m_retry;
    int m_prompts = 0;
    bool m_registered = false;
    bool m_loadRequested = false;
    float m_shown = 0.0f;
    int m_percent = -1;
};

}  // namespace velmora

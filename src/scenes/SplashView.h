#pragma once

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

    rt::Delegate<> m_retry;
    bool m_registered = false;
    bool m_loadRequested = false;
    float m_shown = 0.0f;
    int m_percent = -1;
};

}  // namespace velmora

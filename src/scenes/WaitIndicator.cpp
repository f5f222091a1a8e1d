#include "scenes/WaitIndicator.h"

#include "framework/Dispatcher.h"
#include "framework/Param.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/ui/Dialog.h"
#include "runtime/ui/GUI.h"
#include "runtime/ui/RectTransform.h"
#include "session/EventName.h"

namespace velmora {

namespace {
constexpr float kDotSeconds = 0.35f;
constexpr float kBoxWidth = 560.0f;
constexpr float kBoxHeight = 200.0f;
}  // namespace

void WaitIndicator::Awake() {
    Dispatcher::Instance().AddObserver(GameObject(), EventName::UI_ShowOrHideWait,
                                       rt::Bind(this, &WaitIndicator::OnShowOrHideWait));
    m_registered = true;
    rt::AdSdk& ads = rt::AdSdk::Current();
    ads.InterstitialHidden += rt::Bind(this, &WaitIndicator::OnAdHidden);
    ads.RewardedAdHidden += rt::Bind(this, &WaitIndicator::OnAdHidden);
    m_ads = &ads;
    rt::GameObject& block = rt::GameObject::Create("Block", &GameObject());
    block.SetActive(false);
    block.AddComponent<rt::Dialog>();
    m_block = block;
}

void WaitIndicator::OnDestroy() {
    // The dispatcher would otherwise call into a destroyed component.
    if (m_registered)
        Dispatcher::Instance().RemoveObserver(GameObject(), EventName::UI_ShowOrHideWait);
    m_registered = false;
    rt::AdSdk& ads = rt::AdSdk::Current();
    if (&ads == m_ads) {
        ads.InterstitialHidden -= rt::Bind(this, &WaitIndicator::OnAdHidden);
        ads.RewardedAdHidden -= rt::Bind(this, &WaitIndicator::OnAdHidden);
    }
    m_ads = nullptr;
}

void WaitIndicator::OnAdHidden(const std::string& /*adUnitId*/) {
    if (m_visible)
        rt::Debug::Log("wait indicator: hidden as the ad closed");
    SetVisible(false);
}

void WaitIndicator::OnShowOrHideWait(DispatchArgs* param) {
    auto* args = dynamic_cast<Param*>(param);
    if (!args || (args->intValue != 0 && args->intValue != 1)) {
        rt::Debug::LogWarning("wait indicator: ignored a message without the code 0 or 1");
        return;
    }
    SetVisible(args->intValue == 1);
}

void WaitIndicator::SetVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (m_block)
        m_block->SetActive(visible);
    m_shownAt = rt::Time::RunningTime();
    m_dots = 0;
    rt::World::Current().RequestRedraw();
}

void WaitIndicator::Update() {
    if (!m_visible)
        return;
    if (rt::Time::RunningTime() - m_shownAt >= kMaxShownSeconds) {
        rt::Debug::LogWarning("wait indicator: no answer came; hidden so the screen takes input");
        SetVisible(false);
        return;
    }
    int steps = static_cast<int>((rt::Time::RunningTime() - m_shownAt) / kDotSeconds);
    int dots = steps % 4;
    if (dots != m_dots) {
        m_dots = dots;
        rt::World::Current().RequestRedraw();
    }
    rt::World::WakeBy(m_shownAt + (steps + 1) * kDotSeconds);
}

void WaitIndicator::OnGUI() {
    if (!m_visible)
        return;
    // A screen opened over the wait (the ad it waited for) is not hidden by it.
    if (const rt::Dialog* top = rt::Dialog::Top(); top && m_block && !top->Holds(*m_block))
        return;
    const float width = rt::RectTransform::kCanvasWidth;
    const float height = rt::RectTransform::kCanvasHeight;
    rt::GUI::Box({0.0f, 0.0f, width, height}, rt::Color{0.0f, 0.0f, 0.0f, 0.45f});
    const rt::GUIRect box{(width - kBoxWidth) / 2, (height - kBoxHeight) / 2, kBoxWidth,
                          kBoxHeight};
    rt::GUI::Box(box, rt::Color::FromRgb(0x1f2a3a, 0.95f), 24.0f);
    rt::GUIStyle style;
    style.fontSize = 44;
    style.alignment = rt::TextAnchor::MiddleCenter;
    style.wordWrap = false;
    rt::GUI::Label(box, "Please wait" + std::string(static_cast<size_t>(m_dots), '.'), style);
}

}  // namespace velmora

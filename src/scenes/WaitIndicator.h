#pragma once

#include <string>
#include "framework/DispatchArgs.h"

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/platform/AdSdk.h"

namespace velmora {

// The wait indicator shown around advertisement requests: it observes
// "UI_ShowOrHideWait" (intValue 1 shows, 0 hides) and draws a dimmed
// screen with a "Please wait" box over everything else. Its object is kept
// across scene loads, so it serves every screen. While shown it is a dialog
// without controls (on its child "Block"): no key or press reaches the app.
// An ad that closes hides it too, since a rewarded video closed before its
// reward answers nobody; and it never blocks for more than kMaxShownSeconds.
// A dialog opened over it (the ad it waited for) is drawn uncovered: the box
// steps aside until that one closes.
class WaitIndicator : public rt::Component {
public:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    bool Visible() const { return m_visible; }

    static constexpr float kMaxShownSeconds = 10.0f;

private:
    void OnShowOrHideWait(DispatchArgs* param);
    void OnAdHidden(const std::string& adUnitId);
    void SetVisible(bool visible);

    rt::Ref<rt::GameObject> m_block;
    // Compared only, never followed: the SDK may have been replaced.
    const rt::AdSdk* m_ads = nullptr;
    bool m_visible = false;
    bool m_registered = false;
    float m_shownAt = 0.0f;
    int m_dots = 0;
};

}  // namespace velmora

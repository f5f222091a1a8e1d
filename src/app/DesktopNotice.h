#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Button.h"

namespace velmora {

// Desktop mode has no host, so sign-in always answers false and connect
// never connects. A press of the connect or sign-in button says why: the
// first of a run with a line in the log (and the panel's console), every
// one with a toast over the phone screen. It only listens beside the buttons' own handlers,
// so what they do is unchanged.
class DesktopNotice : public rt::Component {
public:
    static constexpr const char* kText =
        "Sign-in is not available in desktop mode: there is no host to sign in with.";
    static constexpr double kToastSeconds = 3.5;

    // Adds the notice on a kept object. Needs a world.
    static DesktopNotice& Install();

    void Update() override;
    void OnGUI() override;
    bool Said() const { return m_said; }
    bool ToastShown() const { return m_toastUntil > 0.0; }

private:
    void Hook(const char* path, rt::Ref<rt::Button>& hooked);
    void Say();

    rt::Ref<rt::Button> m_connect;
    rt::Ref<rt::Button> m_login;
    bool m_said = false;
    double m_toastUntil = 0.0;
};

}  // namespace velmora

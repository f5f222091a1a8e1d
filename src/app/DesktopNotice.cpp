#include "app/DesktopNotice.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/ui/GUI.h"
#include "util/Logw.h"

namespace velmora {

DesktopNotice& DesktopNotice::Install() {
    rt::GameObject& object = rt::GameObject::Create("DesktopNotice");
    rt::DontDestroyOnLoad(object);
    return object.AddComponent<DesktopNotice>();
}

void DesktopNotice::Hook(const char* path, rt::Ref<rt::Button>& hooked) {
    if (hooked)
        return;
    rt::GameObject* object = rt::Find(path);
    rt::Button* button = object ? object->GetComponent<rt::Button>() : nullptr;
    if (!button)
        return;
    hooked = button;
    // The notice is kept across scenes and so outlives the button.
    button->onClick += [this] { Say(); };
}

void DesktopNotice::Say() {
    // The log says it once; the toast comes back with every press, so that
    // no press goes without an answer.
    if (!m_said)
        Logw::Log(kText);
    m_said = true;
    rt::Trace::Emit("notice", {{"text", kText}});
    m_toastUntil = rt::Time::RunningTimeExact() + kToastSeconds;
    rt::World::NoteRedraw();
}

void DesktopNotice::Update() {
    if (m_toastUntil > 0.0) {
        if (rt::Time::RunningTimeExact() >= m_toastUntil) {
            m_toastUntil = 0.0;
            rt::World::NoteRedraw();
        } else {
            rt::World::WakeBy(m_toastUntil);
        }
    }
    Hook("MainMenu/ConnectButton", m_connect);
    Hook("MainMenu/LoginButton", m_login);
}

void DesktopNotice::OnGUI() {
    if (!ToastShown())
        return;
    // Opaque, between the header and the status line, where it hides no
    // control and no text.
    rt::GUI::Box({100, 192, 880, 140}, {0.23f, 0.25f, 0.30f, 1.0f}, 55.0f);
    rt::GUIStyle style;
    style.fontSize = 32;
    style.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({140, 192, 800, 140}, kText, style);
}

}  // namespace velmora

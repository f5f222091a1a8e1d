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
    rt::GUI::Box({100, 1480, 880, 170}, {0.15f, 0.15f, 0.15f, 0.92f}, 60.0f);
    rt::GUIStyle style;
    style.fontSize = 32;
    style.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({140, 1480, 800, 170}, kText, style);
}

}  // namespace velmora

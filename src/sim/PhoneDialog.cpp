#include "sim/PhoneDialog.h"

#include "runtime/ui/Accessible.h"
#include "runtime/ui/Dialog.h"

namespace sim {

void PhoneDialog::Attach(rt::GameObject& parent, const std::string& name,
                         const std::string& title) {
    rt::GameObject& object = rt::GameObject::Create(name, &parent);
    object.SetActive(false);
    object.AddComponent<rt::Dialog>();
    object.AddComponent<rt::Accessible>().name = title;
    m_object = object;
    m_controls.clear();
}

void PhoneDialog::AddControl(const std::string& name, std::function<void()> action, bool cancel,
                             const std::string& label) {
    rt::GameObject* object = m_object.Get();
    if (!object)
        return;
    rt::GameObject& control = rt::GameObject::Create(name, object);
    auto& button = control.AddComponent<rt::Button>();
    // Its face is drawn by the GUI: no text under it says what it is.
    control.AddComponent<rt::Accessible>().name = label.empty() ? name : label;
    button.onClick += std::move(action);
    m_controls.emplace_back(button);
    if (cancel)
        object->GetComponent<rt::Dialog>()->cancelButton = button;
}

void PhoneDialog::SetShown(bool shown) {
    if (rt::GameObject* object = m_object.Get(); object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void PhoneDialog::ShowControl(const std::string& name, bool shown) {
    if (rt::Button* control = Control(name))
        control->GameObject().SetActive(shown);
}

rt::Button* PhoneDialog::Control(const std::string& name) const {
    for (const rt::Ref<rt::Button>& control : m_controls)
        if (control && control->GameObject().Name() == name)
            return control.Get();
    return nullptr;
}

bool PhoneDialog::Face(const std::string& name, const rt::GUIRect& rect, const std::string& label,
                       const rt::GUIStyle& style) const {
    // A click presses the control, as Enter does, so that both are traced
    // alike and a replayed tap does what the click did.
    if (rt::Button* control = Control(name)) {
        if (rt::GUI::Button(rect, label, style, *control))
            control->Press();
        return false;
    }
    return rt::GUI::Button(rect, label, style);
}

}  // namespace sim

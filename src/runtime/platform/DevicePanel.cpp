/*
 * Keeps the list of named device controls and runs their callbacks when they are set or triggered.
 * Set and Trigger follow the same path: look up and check the control, emit a trace, tell the
 * observer, then call the control's own callback. Switches and actions share one list and one set
 * of names, so registering either kind replaces a control of the same name.
 */
#include "runtime/platform/DevicePanel.h"

#include <algorithm>

#include "runtime/core/Trace.h"
#include "runtime/core/World.h"

namespace rt {

DevicePanel& DevicePanel::Instance() {
    static DevicePanel panel;
    return panel;
}

// The pointer leads into m_controls, so it holds only until a control is added or the list is
// cleared.
DevicePanel::Control* DevicePanel::FindControl(const std::string& name) {
    for (auto& control : m_controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

void DevicePanel::AddSwitch(const std::string& name, std::vector<std::string> choices,
                            const std::string& initial,
                            std::function<void(const std::string&)> onChange) {
    Control control{Control::Kind::Switch, name,   std::move(choices), initial,
                    std::move(onChange),   nullptr};
    // Replacing in place keeps the control's position in Controls().
    if (Control* existing = FindControl(name))
        *existing = std::move(control);
    else
        m_controls.push_back(std::move(control));
}

void DevicePanel::AddAction(const std::string& name, std::function<void()> onAction) {
    Control control{Control::Kind::Action, name, {}, {}, nullptr, std::move(onAction)};
    if (Control* existing = FindControl(name))
        *existing = std::move(control);
    else
        m_controls.push_back(std::move(control));
}

bool DevicePanel::Set(const std::string& name, const std::string& value, std::string* error) {
    Control* control = FindControl(name);
    if (!control || control->kind != Control::Kind::Switch) {
        if (error)
            *error = "no device switch named '" + name + "'";
        return false;
    }
    if (std::find(control->choices.begin(), control->choices.end(), value) ==
        control->choices.end()) {
        if (error)
            *error = "switch '" + name + "' has no choice '" + value + "'";
        return false;
    }
    // Stored before anyone is told, so an observer or callback that asks Value gets the new
    // choice. Setting the current choice again still notifies both.
    control->value = value;
    Trace::Emit("device", {{"switch", name}, {"value", value}});
    if (m_observer)
        m_observer(name, value);
    if (control->onChange)
        control->onChange(value);
    return true;
}

bool DevicePanel::Trigger(const std::string& name, std::string* error) {
    Control* control = FindControl(name);
    if (!control || control->kind != Control::Kind::Action) {
        if (error)
            *error = "no device action named '" + name + "'";
        return false;
    }
    Trace::Emit("device", {{"action", name}});
    // An empty choice is how the observer tells an action from a switch.
    if (m_observer)
        m_observer(name, std::nullopt);
    if (control->onAction)
        control->onAction();
    return true;
}

void DevicePanel::SetConsoleShown(bool shown) {
    if (shown == m_consoleShown)
        return;
    m_consoleShown = shown;
    Trace::Emit("device", {{"console", shown}});
    // Reached only on a real change, so repeated calls with the same state ask for no redraw.
    World::NoteRedraw();
}

std::optional<std::string> DevicePanel::Value(const std::string& name) const {
    // An action yields an empty string, as it is registered without a value; nullopt means no
    // control has the name.
    for (const auto& control : m_controls)
        if (control.name == name)
            return control.value;
    return std::nullopt;
}

}  // namespace rt

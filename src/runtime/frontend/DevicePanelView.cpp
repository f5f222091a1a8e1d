/*
 * Lays out the device panel as an ImGui window and passes on what was pressed to DevicePanel and
 * the recording callbacks. Draw gathers presses while it builds the window and applies them only
 * after ImGui::End, so its own changes cannot disturb the controls it is walking. Its result says
 * that something was pressed; WantsPicture says that a visible console has changed.
 */
#include "runtime/frontend/DevicePanelView.h"

#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "runtime/core/Debug.h"
#include "runtime/platform/DevicePanel.h"

namespace rt {

namespace {
constexpr size_t kMostRadioChoices = 3;
// The controls' share of the panel's height while the console shows.
constexpr float kControlsShareWithConsole = 0.45f;

// Holds copies of the strings, so it stays valid even if applying an earlier entry alters the
// controls.
struct Pending {
    std::string name;
    std::optional<std::string> value;  // none: an action
};

// Up to three choices become radio buttons in a row, more a drop-down list. Picking the value
// already set queues nothing.
void DrawSwitch(const DevicePanel::Control& control, std::vector<Pending>& pending) {
    ImGui::TextWrapped("%s", control.name.c_str());
    // Sets the ids of this switch's widgets apart from those of others that offer the same
    // choices.
    ImGui::PushID(control.name.c_str());
    if (control.choices.size() <= kMostRadioChoices) {
        for (size_t i = 0; i < control.choices.size(); ++i) {
            const std::string& choice = control.choices[i];
            if (i > 0)
                ImGui::SameLine();
            if (ImGui::RadioButton(choice.c_str(), choice == control.value) &&
                choice != control.value)
                pending.push_back({control.name, choice});
        }
    } else {
        ImGui::SetNextItemWidth(-1.0f);
        if (ImGui::BeginCombo("##choices", control.value.c_str())) {
            for (const std::string& choice : control.choices)
                if (ImGui::Selectable(choice.c_str(), choice == control.value) &&
                    choice != control.value)
                    pending.push_back({control.name, choice});
            // ImGui wants EndCombo only when BeginCombo returned true.
            ImGui::EndCombo();
        }
    }
    ImGui::PopID();
}
}  // namespace

bool DevicePanelView::Draw(const PixelRect& area, const LogConsoleView::NoteText& noteText) {
    DevicePanel& panel = DevicePanel::Instance();
    ImGui::SetNextWindowPos(ImVec2(area.x, area.y));
    ImGui::SetNextWindowSize(ImVec2(area.width, area.height));
    ImGui::Begin("Device", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    std::vector<Pending> pending;
    const bool recordPressed = DrawRecordButton();
    bool consoleShown = panel.ConsoleShown();
    bool consoleToggled = ImGui::Checkbox("Log console", &consoleShown);
    ImGui::Separator();
    // Asked of the panel, not taken from the checkbox: a toggle takes effect after this window is
    // done. The one value also keeps BeginChild and EndChild paired.
    const bool withConsole = panel.ConsoleShown();
    // With 400 pixels left, the controls get 180 and scroll within them.
    if (withConsole)
        ImGui::BeginChild("##controls", ImVec2(0.0f, ImGui::GetContentRegionAvail().y *
                                                         kControlsShareWithConsole));
    for (const DevicePanel::Control& control : panel.Controls()) {
        if (control.kind == DevicePanel::Control::Kind::Switch)
            DrawSwitch(control, pending);
        else if (ImGui::Button(control.name.c_str(), ImVec2(-1.0f, 0.0f)))
            pending.push_back({control.name, std::nullopt});
        ImGui::Spacing();
    }
    if (withConsole) {
        ImGui::EndChild();
        ImGui::Separator();
        m_console.Draw(panel.Console(), noteText);
    }
    ImGui::End();

    // DrawRecordButton reports a press only when `toggle` is set, so it can be called unchecked.
    if (recordPressed)
        m_record.toggle();
    if (consoleToggled)
        panel.SetConsoleShown(consoleShown);
    // Applied in the order of the controls; a failure is logged and the rest still run.
    for (const Pending& p : pending) {
        std::string error;
        bool done = p.value ? panel.Set(p.name, *p.value, &error) : panel.Trigger(p.name, &error);
        if (!done)
            Debug::LogError("Device panel: " + error);
    }
    // A press counts even if applying it failed.
    return recordPressed || consoleToggled || !pending.empty();
}

// Without both `recording` and `toggle` there is no button and no press; `note` is optional.
bool DevicePanelView::DrawRecordButton() {
    if (!m_record.recording || !m_record.toggle)
        return false;
    const bool pressed =
        ImGui::Button(m_record.recording() ? "Stop recording" : "Record", ImVec2(-1.0f, 0.0f));
    if (m_record.note)
        ImGui::TextWrapped("%s", m_record.note().c_str());
    ImGui::Separator();
    return pressed;
}

bool DevicePanelView::WantsPicture() const {
    const DevicePanel& panel = DevicePanel::Instance();
    // A hidden console asks for no picture, whatever it has logged.
    return panel.ConsoleShown() && m_console.Changed(panel.Console());
}

}  // namespace rt

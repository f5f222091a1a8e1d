/*
 * Runs the share sheet through two stages: Open only notes the path and the time, and the first
 * Tick at or after that time reads the picture and shows the dialog. A set path means a sheet is
 * pending or showing, while the open flag is true only once it shows. Close ends either stage, and
 * Send closes the sheet before it reports where the picture went.
 */
#include "sim/ShareSheet.h"

#include <algorithm>
#include <array>

#include "runtime/core/Sprite.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/frontend/PngFile.h"
#include "runtime/ui/GUI.h"

namespace sim {

namespace {
// Where the picture may go on the sheet, in GUI units.
constexpr rt::GUIRect kPictureArea{340, 620, 400, 711};
}  // namespace

void ShareSheet::Open(const std::string& imagePath, double at) {
    m_path = imagePath;
    m_opensAt = at;
    m_open = false;
    m_picture.reset();
}

void ShareSheet::Close() {
    if (!m_path)
        return;
    // A sheet still waiting for its time is dropped here too, but without a "closed" trace, as it
    // never opened.
    m_path.reset();
    m_picture.reset();
    if (m_open)
        rt::Trace::Emit("phone", {{"closed", "share"}});
    m_open = false;
    m_dialog.SetShown(false);
    rt::World::NoteRedraw();
}

bool ShareSheet::Send(const std::string& name) {
    if (!m_open)
        return false;
    for (const Target& target : kTargets) {
        if (name != target.name)
            continue;
        rt::Trace::Emit("phone", {{"shared", target.name}, {"said", target.said}});
        // Closed before the callback runs, so that onSent finds the sheet already gone. The target
        // stays valid because it lives in the static table.
        Close();
        if (onSent)
            onSent(target.said);
        return true;
    }
    return false;
}

void ShareSheet::Tick(double now) {
    if (!m_path || m_open || now < m_opensAt)
        return;
    m_open = true;
    m_dialog.SetShown(true);
    std::string error;
    // A failed read leaves the picture null and the sheet opens all the same; OnGUI then draws the
    // note.
    if (auto image = rt::PngFile::Read(*m_path, &error))
        m_picture = std::make_shared<rt::Sprite>(*m_path, std::move(*image));
    rt::Trace::Emit("phone",
                    {{"opened", "share"}, {"imgPath", *m_path}, {"picture", m_picture != nullptr}});
    rt::World::NoteRedraw();
}

std::optional<std::string> ShareSheet::Shown() const {
    return m_open ? m_path : std::nullopt;
}

void ShareSheet::OnGUI() {
    if (!m_open)
        return;
    rt::GUI::Box({0, 0, 1080, 1920}, {0.0f, 0.0f, 0.0f, 0.55f});
    rt::GUI::Box({0, 480, 1080, 1440}, {1.0f, 1.0f, 1.0f, 1.0f}, 36.0f);
    rt::GUIStyle title;
    title.fontSize = 46;
    title.color = {0.1f, 0.1f, 0.1f, 1.0f};
    title.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({0, 500, 1080, 100}, "Share", title);
    if (m_picture) {
        // Fitted into the area, its aspect kept.
        const float scale = std::min(kPictureArea.width / static_cast<float>(m_picture->Width()),
                                     kPictureArea.height / static_cast<float>(m_picture->Height()));
        // The smaller ratio wins, so neither side overflows. A 1920x1080 picture gets min(0.208,
        // 0.658) and is drawn about 400 by 225, centred on x 540 with its top at the area's top.
        const float w = m_picture->Width() * scale, h = m_picture->Height() * scale;
        rt::GUI::Box({540 - w / 2 - 4, kPictureArea.y - 4, w + 8, h + 8},
                     {0.85f, 0.86f, 0.9f, 1.0f}, 8.0f);
        rt::GUI::DrawTexture({540 - w / 2, kPictureArea.y, w, h}, m_picture);
    } else {
        rt::GUIStyle note = title;
        note.fontSize = 32;
        note.color = {0.4f, 0.4f, 0.45f, 1.0f};
        rt::GUI::Label(kPictureArea, "The picture could not be read.", note);
    }
    // One colour per target, in the order of kTargets.
    const std::array<rt::Color, kTargets.size()> colours{
        {{0.23f, 0.35f, 0.6f, 1.0f}, {0.3f, 0.69f, 0.31f, 1.0f}, {0.45f, 0.45f, 0.5f, 1.0f}}};
    rt::GUIStyle label = title;
    label.fontSize = 30;
    label.wordWrap = false;
    rt::GUIStyle round;
    round.look = rt::GUIButtonLook::Plain;
    round.rounding = 70.0f;
    std::optional<std::string> chosen;
    for (size_t i = 0; i < kTargets.size(); ++i) {
        // Faces start at x 210, 470 and 730, which leaves 210 units free on both sides of the
        // 1080-wide screen. Each label is 260 wide, the same as the step, so neighbours touch
        // without overlapping.
        const float x = 210.0f + static_cast<float>(i) * 260.0f;
        const rt::GUIRect face{x, 1380, 140, 140};
        rt::GUI::Box(face, colours[i], round.rounding);
        rt::GUI::Label({x - 60.0f, 1530, 260, 50}, kTargets[i].name, label);
        if (m_dialog.Face(kTargets[i].name, face, kTargets[i].name, round))
            chosen = kTargets[i].name;
    }
    rt::GUIStyle action;
    action.fontSize = 42;
    action.wordWrap = false;
    action.look = rt::GUIButtonLook::Secondary;
    // Choices are acted on only after all faces are drawn, since both calls close the sheet. With
    // an attached dialog Face returns false and the control's own action does the work, so these
    // branches serve the plain buttons.
    if (m_dialog.Face("Cancel", {120, 1680, 840, 120}, "Cancel", action))
        Close();
    else if (chosen)
        Send(*chosen);
}

}  // namespace sim

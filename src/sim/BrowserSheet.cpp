/*
 * Shows a link as a browser page drawn over the app. m_url doubles as the open flag: Open fills
 * it, Close resets it, and OnGUI draws nothing without it. Open and Close also switch the dialog,
 * emit a trace event and ask for a redraw, so that picture, input and trace change together.
 */
#include "sim/BrowserSheet.h"

#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/ui/GUI.h"

namespace sim {

void BrowserSheet::Open(const std::string& url, const std::string& title) {
    m_url = url;
    m_title = title;
    m_dialog.SetShown(true);
    rt::Trace::Emit("phone", {{"opened", "browser"}, {"url", url}});
    rt::World::NoteRedraw();
}

void BrowserSheet::Close() {
    // A second Close is a no-op, so the trace gets no "closed" event without an open page.
    if (!m_url)
        return;
    m_url.reset();
    m_dialog.SetShown(false);
    rt::Trace::Emit("phone", {{"closed", "browser"}});
    rt::World::NoteRedraw();
}

void BrowserSheet::OnGUI() {
    if (!m_url)
        return;
    rt::GUI::Box({0, 0, 1080, 1920}, {0.0f, 0.0f, 0.0f, 0.55f});
    rt::GUI::Box({0, 160, 1080, 1760}, {1.0f, 1.0f, 1.0f, 1.0f}, 36.0f);
    rt::GUI::Box({40, 200, 1000, 110}, {0.92f, 0.93f, 0.95f, 1.0f}, 55.0f);
    rt::GUIStyle address;
    address.fontSize = 34;
    address.color = {0.2f, 0.2f, 0.25f, 1.0f};
    address.alignment = rt::TextAnchor::MiddleLeft;
    address.wordWrap = false;
    rt::GUI::Label({90, 200, 900, 110}, *m_url, address);
    rt::GUIStyle title;
    title.fontSize = 52;
    title.color = {0.1f, 0.1f, 0.1f, 1.0f};
    title.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({60, 420, 960, 120}, m_title, title);
    rt::GUIStyle body = title;
    body.fontSize = 34;
    body.color = {0.35f, 0.35f, 0.4f, 1.0f};
    rt::GUI::Label({100, 560, 880, 200}, "The page opens in the phone's browser.", body);
    rt::GUIStyle action;
    action.fontSize = 42;
    action.wordWrap = false;
    // The button comes last because Close resets m_url, which the address label above
    // dereferences.
    if (m_dialog.Face("Close", {120, 1700, 840, 120}, "Close", action))
        Close();
}

}  // namespace sim

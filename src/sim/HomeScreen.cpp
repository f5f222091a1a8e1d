/*
 * Draws the phone's home screen while shown: a clock, three inert app tiles and the app's own
 * tile, which unpauses the app when tapped. OnGUI remembers the minute it drew, and Tick compares
 * it with the current one to ask for a redraw only when the clock is out of date. The tap does not
 * hide the screen itself; that takes a call to SetShown.
 */
#include "sim/HomeScreen.h"

#include <array>
#include <cstdio>

#include "runtime/core/Sprite.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/platform/PauseSwitch.h"
#include "runtime/platform/Resources.h"
#include "runtime/ui/GUI.h"

namespace sim {

void HomeScreen::SetShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    rt::World::NoteRedraw();
}

int HomeScreen::MinuteOfDay() {
    constexpr int64_t kTicksPerMinute = 600'000'000;
    // At 600,000,000 ticks a minute, a tick is 100 nanoseconds. The remainder drops whole days:
    // minute 1505 becomes 65, drawn as "01:05".
    const int64_t minutes = rt::Clock::NowTicks() / kTicksPerMinute;
    return static_cast<int>(minutes % (24 * 60));
}

void HomeScreen::Tick() {
    if (m_shown && MinuteOfDay() != m_minuteShown)
        rt::World::NoteRedraw();
}

void HomeScreen::OnGUI() {
    if (!m_shown)
        return;
    m_minuteShown = MinuteOfDay();
    // Room for any int, though the minute of a day needs only "HH:MM".
    char time[24];
    std::snprintf(time, sizeof time, "%02d:%02d", m_minuteShown / 60, m_minuteShown % 60);
    rt::GUI::Box({0, 0, 1080, 1920}, {0.16f, 0.22f, 0.36f, 1.0f});
    rt::GUI::Box({0, 960, 1080, 960}, {0.20f, 0.30f, 0.46f, 1.0f});
    rt::GUIStyle clock;
    clock.fontSize = 150;
    clock.alignment = rt::TextAnchor::MiddleCenter;
    rt::GUI::Label({0, 220, 1080, 220}, time, clock);
    struct App {
        const char* name;
        rt::Color color;
    };
    const std::array<App, 3> others{{{"Phone", {0.30f, 0.69f, 0.31f, 1.0f}},
                                     {"Camera", {0.45f, 0.45f, 0.50f, 1.0f}},
                                     {"Browser", {0.96f, 0.62f, 0.04f, 1.0f}}}};
    rt::GUIStyle label;
    label.fontSize = 32;
    label.alignment = rt::TextAnchor::MiddleCenter;
    label.wordWrap = false;
    auto tileAt = [](size_t i) {
        // Four tiles start at x 90, 330, 570 and 810; the last ends at 990, leaving the same
        // margin of 90 on the right. A fifth would not fit the width of 1080.
        return rt::GUIRect{90.0f + static_cast<float>(i) * 240.0f, 1400, 180, 180};
    };
    for (size_t i = 0; i < others.size(); ++i) {
        const rt::GUIRect tile = tileAt(i);
        rt::GUI::Box(tile, others[i].color, kTileRounding);
        rt::GUI::Label({tile.x - 30.0f, 1590, 240, 60}, others[i].name, label);
    }
    // Velmora's own tile shows its icon, and a tap brings it back to the front.
    const rt::GUIRect tile = tileAt(others.size());
    // The flag is set whatever the load returns, so a missing picture is looked up once, not at
    // every draw, and the plain box below takes its place.
    if (!m_iconLoaded) {
        m_iconLoaded = true;
        m_icon = rt::Resources::Load<rt::Sprite>(kIconPath);
    }
    if (m_icon)
        rt::GUI::DrawTexture(tile, m_icon);
    else
        rt::GUI::Box(tile, {0.20f, 0.44f, 0.93f, 1.0f}, kTileRounding);
    rt::GUI::Label({tile.x - 30.0f, 1590, 240, 60}, kAppName, label);
    rt::GUIStyle tap;
    tap.look = rt::GUIButtonLook::Plain;
    tap.rounding = kTileRounding;
    if (rt::GUI::HomeButton(tile, kAppName, tap))
        rt::PauseSwitch::SetPaused(false);
    label.fontSize = 30;
    label.color = {1.0f, 1.0f, 1.0f, 0.75f};
    rt::GUI::Label({0, 1760, 1080, 60}, "Velmora is paused", label);
}

}  // namespace sim

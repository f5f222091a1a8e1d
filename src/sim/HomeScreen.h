#pragma once

#include <memory>

namespace rt {
class Sprite;
}

namespace sim {

// The phone's home screen, drawn over the app while the app is paused (sent
// to the background): the local time, a few app icons, Velmora's among
// them. The front end keeps input from the app meanwhile; a tap on
// Velmora's tile (it shows the app's icon) resumes the app.
class HomeScreen {
public:
    void SetShown(bool shown);
    bool Shown() const { return m_shown; }
    // Asks for a new picture when the minute shown has passed.
    void Tick();
    void OnGUI();

private:
    static int MinuteOfDay();

    static constexpr const char* kAppName = "Velmora";
    static constexpr const char* kIconPath = "ui/app_icon.png";
    static constexpr float kTileRounding = 44.0f;

    bool m_shown = false;
    int m_minuteShown = -1;
    std::shared_ptr<rt::Sprite> m_icon;  // null when the picture is missing
    bool m_iconLoaded = false;
};

}  // namespace sim

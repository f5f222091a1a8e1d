#pragma once

namespace sim {

// The phone's home screen, drawn over the app while the app is paused (sent
// to the background): wallpaper, a few app icons, Velmora's among them.
// The front end keeps input from the app meanwhile.
class HomeScreen {
public:
    void SetShown(bool shown);
    bool Shown() const { return m_shown; }
    void OnGUI() const;

private:
    bool m_shown = false;
};

}  // namespace sim

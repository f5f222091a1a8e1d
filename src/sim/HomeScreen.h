#pragma once

namespace sim {

// The phone's home screen, drawn over the app while the app is paused (sent
// to the background): the local time, a few app icons, Velmora's among
// them. The front end keeps input from the app meanwhile.
class HomeScreen {
public:
    void SetShown(bool shown);
    bool Shown() const { return m_shown; }
    // Asks for a new picture when the minute shown has passed.
    void Tick();
    void OnGUI();

private:
    static int MinuteOfDay();

    bool m_shown = false;
    int m_minuteShown = -1;
};

}  // namespace sim

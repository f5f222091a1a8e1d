#pragma once

namespace rt {

// Whether input may reach the app now. While the app is paused (the device
// panel's "app" switch) the phone shows its home screen, and presses, keys
// and typing stay away from the app's widgets and GUI until it resumes
// (the GUI refuses its buttons' clicks itself, bar the home screen's); the
// device panel still takes them.
class AppInputGate {
public:
    static bool Open();
};

}  // namespace rt

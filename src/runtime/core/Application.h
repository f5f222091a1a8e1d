#pragma once

#include <string>

namespace rt {

enum class RuntimePlatform { Desktop, Android };

// Facts about the running app, set by the app at start.
class Application {
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    // Where persistent data lives (preference store, screenshots).
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace rt

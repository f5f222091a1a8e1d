#pragma once

#include <filesystem>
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

    // The folder of the running program; empty when it cannot be told.
    static std::filesystem::path ProgramDirectory();

    // Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
};

}  // namespace rt

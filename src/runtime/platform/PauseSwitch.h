#pragma once

namespace rt {

// The device panel's "app" switch, "running" or "paused": turning it calls
// OnApplicationPause on the world's live components, once per change.
// The front end registers it, and so does every scenario run, so that the
// window, headless runs and scenarios (`sim app paused`) all have it.
class PauseSwitch {
public:
    static constexpr const char* kName = "app";
    static constexpr const char* kRunning = "running";
    static constexpr const char* kPaused = "paused";

    // Adds the switch unless the panel already has it, so that a second
    // caller (a front end made in the middle of a scenario) keeps its state.
    static void Register();
    // Whether the switch says paused (false without the switch).
    static bool Paused();
    // Turns the switch, as the panel would; without the switch, the world
    // is told directly.
    static void SetPaused(bool paused);
};

}  // namespace rt

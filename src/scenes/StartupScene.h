#pragma once

namespace velmora {

class SDKMgr;
class SplashView;

// The start-up scene: the splash screen with the progress holder, the
// bridge's receiving object "sdkBridge", the session manager on its object
// "SDKMgr" (kept across loads) and the wait indicator (kept across loads).
// The session manager's cool-downs come from the settings
// ("session.interstitial_cd", "session.video_cd", "session.game_hour").
class StartupScene {
public:
    static constexpr const char* kName = "Startup";

    // Registers the builder with the scene manager under kName.
    static void Register();
    // Builds the scene into the current world. A session manager or wait
    // indicator that an earlier load kept is reused, not doubled.
    static void Build();

private:
    static SplashView& BuildSplash();
    static void Configure(SDKMgr& manager);
};

}  // namespace velmora

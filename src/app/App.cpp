#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/AppPaths.h"
#include "runtime/Application.h"
#include "runtime/Debug.h"
#include "runtime/Settings.h"
#include "runtime/Time.h"
#include "runtime/World.h"

namespace velmora {

bool App::LoadSettings(const AppOptions& options, const std::filesystem::path& programDir) {
    auto& settings = rt::Settings::Instance();
    if (options.configFile) {
        if (settings.LoadFile(*options.configFile))
            return true;
        std::fprintf(stderr, "velmora: cannot use the settings file '%s' (see the log above)\n",
                     options.configFile->c_str());
        return false;
    }
    auto found = AppPaths::FindUp(programDir, "config/settings.json");
    if (!found) {
        rt::Debug::LogWarning(
            "no config/settings.json beside the program; running on the built-in defaults");
        return true;
    }
    if (settings.LoadFile(found->string()))
        return true;
    std::fprintf(stderr, "velmora: cannot use the settings file '%s' (see the log above)\n",
                 found->c_str());
    return false;
}

int App::Run(const AppOptions& options, const char* argv0) {
    std::string error;
    auto dataDir = AppPaths::DataDir(options.dataDir, AppPaths::ProcessEnv(), &error);
    if (!dataDir || !AppPaths::PrepareDataDir(*dataDir, &error)) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    const auto programDir = AppPaths::ExecutableDir(argv0);
    if (!LoadSettings(options, programDir))
        return 1;
    rt::Application::SetPersistentDataPath(dataDir->string());
    rt::Application::SetPlatform(options.mode == AppOptions::Mode::Desktop
                                     ? rt::RuntimePlatform::Desktop
                                     : rt::RuntimePlatform::Android);
    rt::World world(rt::World::ClockKind::Real);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!rt::Application::QuitRequested()) {
        world.Frame();
        if (options.runForSeconds && rt::Time::RunningTimeExact() >= *options.runForSeconds)
            break;
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace velmora

/*
 * Keeps the app's platform, data path and quit request in process-wide variables. Quit only raises
 * a flag, which stays up until ResetQuit, so the frame loop has to poll it.
 */
#include "runtime/core/Application.h"

#include <atomic>

#include "runtime/core/Debug.h"
#include "runtime/core/HostPlatform.h"

namespace rt {

namespace {
RuntimePlatform g_platform = RuntimePlatform::Desktop;
std::string g_dataPath = ".";
// Atomic, so quitting can be requested from another thread; the two variables above have no such
// protection.
std::atomic<bool> g_quit{false};
}  // namespace

RuntimePlatform Application::Platform() {
    return g_platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    g_platform = platform;
}
const std::string& Application::PersistentDataPath() {
    return g_dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    g_dataPath = std::move(path);
}

std::filesystem::path Application::ProgramDirectory() {
    return HostPlatform::Current().ProgramFolder();
}

void Application::Quit() {
    Debug::Log("Application quit requested");
    g_quit = true;
}

bool Application::QuitRequested() {
    return g_quit;
}
void Application::ResetQuit() {
    g_quit = false;
}

}  // namespace rt

/*
 * Passes capture requests to whichever handler is installed, adding the persistent data folder to
 * the file name.
 */
#include "runtime/Screen.h"

#include "runtime/Application.h"
#include "runtime/Debug.h"

namespace rt {

namespace {
Screen::CaptureHandler& InstalledHandler() {
    static Screen::CaptureHandler handler;
    return handler;
}
}  // namespace

void Screen::CaptureScreenshot(const std::string& fileName) {
    std::string path = Application::PersistentDataPath() + "/" + fileName;
    // Calling an empty std::function would throw, so a missing handler ends in a warning instead.
    if (!InstalledHandler()) {
        Debug::LogWarning("screen capture of '" + fileName +
                          "' not made: nothing draws the screen");
        return;
    }
    InstalledHandler()(path);
}

void Screen::SetCaptureHandler(CaptureHandler handler) {
    InstalledHandler() = std::move(handler);
}

}  // namespace rt

#pragma once

#include <functional>
#include <string>

namespace rt {

// The phone screen as the app sees it.
class Screen {
public:
    using CaptureHandler = std::function<void(const std::string& path)>;

    // Captures the screen at its own resolution to a PNG file named
    // `fileName` in the persistent data folder. The front end that draws
    // writes it (at the end of a frame's draw); without one, the request is
    // logged and nothing is written.
    static void CaptureScreenshot(const std::string& fileName);
    // Installed by the front end; null removes it.
    static void SetCaptureHandler(CaptureHandler handler);
};

}  // namespace rt

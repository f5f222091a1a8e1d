#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/RgbaImage.h"
#include "runtime/platform/SleepTimeout.h"

namespace rt {

// The screen as the app sees it: the reference canvas, the window's size,
// whether the screen may sleep, and screenshots. The front end sets the size
// and installs the capture hook; nothing here draws. Main thread only.
class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    // The window's size in pixels; the reference size until the front end sets it.
    static int Width();
    static int Height();
    // A size that is not positive is logged and ignored.
    static void SetSize(int width, int height);

    // Seconds of idleness before the screen sleeps, or SleepTimeout::NeverSleep
    // or SleepTimeout::SystemSetting (the default).
    static int32_t SleepTimeout();
    static void SetSleepTimeout(int32_t timeout);
    static bool KeepAwake() { return SleepTimeout() == rt::SleepTimeout::NeverSleep; }

    // How far the phone's frame is moved sideways now (it shakes while the
    // phone vibrates), in reference-canvas units; the front end draws the
    // screen there. 0 by default.
    static float ShakeOffset();
    static void SetShakeOffset(float units);

    // Gives the picture on the screen now, or none when there is none.
    using CaptureHook = std::function<std::optional<RgbaImage>()>;
    static void SetCaptureHook(CaptureHook hook);
    // Whether a capture hook is installed.
    static bool CanCapture();

    // Writes the screen as a PNG file of this name in the persistent data
    // folder, replacing one of that name (never leaving half a file). The
    // name must be a plain file name. Without a capture hook, or when the
    // picture cannot be had or written, it logs and returns false.
    static bool CaptureScreenshot(const std::string& fileName);
};

}  // namespace rt

#include "runtime/platform/Screen.h"

#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

struct State {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    Screen::CaptureHook capture;
    float shakeOffset = 0.0f;
};

State& Get() {
    static State state;
    return state;
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Through a temporary file renamed into place, so a reader never sees half a picture.
bool WritePng(const fs::path& path, const RgbaImage& image, std::string* error) {
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4,
                                image.pixels.data(), image.width * 4)) {
        *error = "the picture could not be encoded";
        return false;
    }
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(encoded.data()),
                  static_cast<std::streamsize>(encoded.size()));
        if (!out.flush()) {
            *error = "it could not be written";
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code renameError;
    fs::rename(temporary, path, renameError);
    if (renameError) {
        *error = renameError.message();
        fs::remove(temporary, renameError);
        return false;
    }
    return true;
}

}  // namespace

float Screen::ShakeOffset() {
    return Get().shakeOffset;
}

void Screen::SetShakeOffset(float units) {
    Get().shakeOffset = units;
}

int Screen::Width() {
    return Get().width;
}
int Screen::Height() {
    return Get().height;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("Screen: a size of " + std::to_string(width) + " x " +
                          std::to_string(height) + " is ignored");
        return;
    }
    Get().width = width;
    Get().height = height;
}

int32_t Screen::SleepTimeout() {
    return Get().sleepTimeout;
}

void Screen::SetSleepTimeout(int32_t timeout) {
    if (timeout < rt::SleepTimeout::SystemSetting) {
        Debug::LogWarning("Screen: the sleep time-out " + std::to_string(timeout) +
                          " is not valid; it stays " + std::to_string(Get().sleepTimeout));
        return;
    }
    Get().sleepTimeout = timeout;
}

void Screen::SetCaptureHook(CaptureHook hook) {
    Get().capture = std::move(hook);
}

bool Screen::CanCapture() {
    return static_cast<bool>(Get().capture);
}

bool Screen::CaptureScreenshot(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) {
        Debug::LogError("Screen: a screenshot needs a plain file name, not \"" + fileName + "\"");
        return false;
    }
    if (!Get().capture) {
        Debug::LogWarning("Screen: no screen to capture for " + fileName);
        return false;
    }
    std::optional<RgbaImage> image = Get().capture();
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4) {
        Debug::LogError("Screen: the screen could not be captured for " + fileName);
        return false;
    }
    fs::path path = fs::path(Application::PersistentDataPath()) / fileName;
    std::string error;
    if (!WritePng(path, *image, &error)) {
        Debug::LogError("Screen: the screenshot " + path.string() +
                        " could not be saved: " + error);
        return false;
    }
    return true;
}

}  // namespace rt

#pragma once

#include <optional>
#include <string>

#include "runtime/core/RgbaImage.h"

namespace rt {

// PNG files in and out. Writing goes through a temporary file renamed into
// place, so that a failed write never leaves a half-written picture behind.
class PngFile {
public:
    // Returns false with the reason in `error`; the file is then untouched.
    static bool Write(const std::string& path, const RgbaImage& image,
                      std::string* error = nullptr);
    static std::optional<RgbaImage> Read(const std::string& path, std::string* error = nullptr);
};

}  // namespace rt

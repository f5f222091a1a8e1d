#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// Lenient number reading and file names of paths.
class StringUtil {
public:
    // The whole text in the current culture's rules, or 0 when it is
    // absent, malformed or out of range; these never throw.
    static int32_t ToInt(const std::optional<std::string>& str);
    static float ToFloat(const std::optional<std::string>& str);
    static int64_t ToLong(const std::optional<std::string>& str);

    // The characters between the last "/" and the last ".":
    // "Audio/Music/theme.mp3" -> "theme". rt::OutOfRangeError when there is
    // no "." after the last "/"; rt::NullReferenceError for no path.
    static std::string GetFileName(const std::optional<std::string>& path);
};

}  // namespace velmora

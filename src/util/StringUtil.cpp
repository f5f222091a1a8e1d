/*
 * Reads numbers from optional text, with 0 standing for any failure, and cuts the bare file name
 * out of a path.
 */
#include "util/StringUtil.h"

#include "runtime/core/Errors.h"
#include "runtime/values/Parse.h"

namespace velmora {

int32_t StringUtil::ToInt(const std::optional<std::string>& str) {
    return str ? rt::Parse::TryInt32(*str).value_or(0) : 0;
}

float StringUtil::ToFloat(const std::optional<std::string>& str) {
    return str ? rt::Parse::TryFloat(*str).value_or(0.0f) : 0.0f;
}

int64_t StringUtil::ToLong(const std::optional<std::string>& str) {
    return str ? rt::Parse::TryInt64(*str).value_or(0) : 0;
}

std::string StringUtil::GetFileName(const std::optional<std::string>& path) {
    if (!path) {
        throw rt::NullReferenceError();
    }
    const auto slash = static_cast<int64_t>(path->rfind('/'));  // npos reads as -1
    const auto dot = static_cast<int64_t>(path->rfind('.'));
    // For "Audio/Music/theme.mp3", 17 - 11 - 1 = 5. With neither character it is -1 and throws, as
    // does "a.b/c" with 1 - 3 - 1 = -3; "/.x" gives 0 and an empty name.
    const int64_t length = dot - slash - 1;
    if (length < 0) {
        throw rt::OutOfRangeError("Length cannot be less than zero. (Parameter 'length')");
    }
    return path->substr(static_cast<size_t>(slash + 1), static_cast<size_t>(length));
}

}  // namespace velmora

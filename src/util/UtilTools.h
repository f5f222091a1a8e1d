#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "runtime/core/Ref.h"
#include "runtime/ui/Camera.h"
#include "runtime/values/DateTime.h"

namespace rt {
class Component;
class GameObject;
}  // namespace rt

namespace velmora {

// Conversions: Unix time, MD5 text, date and duration texts, a character
// picker.
class UtilTools {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static int64_t GetTimestamp();
    // 32 upper-case hex digits of the UTF-8 text's MD5; no value for a text
    // that IsNullOrEmpty.
    static std::optional<std::string> Md5(const std::optional<std::string>& value);
    // ASCII letters with their case swapped and digits kept, everything
    // else dropped; no value when nothing is kept. NullReferenceError for
    // no text.
    static std::optional<std::string> Md5ToLower(const std::optional<std::string>& value);
    // True for no text and for text that is only white space.
    static bool IsNullOrEmpty(const std::optional<std::string>& value);
    // "yyyy-MM-dd".
    static std::string ToTimeYYYYMMDD(const rt::DateTime& dateTime);
    // The general form in the current culture ("MM/dd/yyyy HH:mm:ss").
    static std::string ToTime(const rt::DateTime& dateTime);
    // Cut (not rounded) to two decimals, in the float's general form.
    static std::string BaoliuLiangWei(float value);
    // "mm:ss", each part with the sign of `value`.
    static std::string ToSecond(int value);
    // mm'ss"fff: minutes, seconds, then milliseconds rounded after the
    // seconds are cut (59.9996 -> 00'59"1000).
    static std::string ToMinSecMS(float value);
    // The character (code point) at `index`, or "ERROR" past the end.
    // OutOfRangeError for a negative index, NullReferenceError for no text.
    static std::string GetIndex(const std::optional<std::string>& str, int index);
    // Clears every element; the objects themselves are left alone.
    // NullReferenceError for no list.
    static void SetNull(std::vector<rt::Ref<rt::Component>>* components);
    static void SetNull(std::vector<rt::Ref<rt::GameObject>>* objects);
    // The camera's screen point for `world` (Camera::WorldToScreenPoint);
    // `canvas` is not used. NullReferenceError for no camera.
    static glm::vec3 WordToCanvasPos(rt::Ref<rt::Camera> camera, rt::Ref<rt::GameObject> canvas,
                                     const glm::vec3& world);
};

}  // namespace velmora

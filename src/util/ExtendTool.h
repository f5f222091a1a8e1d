#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "runtime/core/Component.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/platform/java/Object.h"
#include "runtime/values/Decimal.h"

namespace rt {
class Text;
class InputField;
}  // namespace rt

namespace velmora {

// The template's static helpers. Each group of members has its own source
// file.
class ExtendTool {
public:
    // --- Number and unit formatting (ExtendTool.cpp) ---------------------
    //
    // Amounts are printed short with a unit from the ladder k (10^3), m
    // (10^6), b (10^9), t (10^12), aa (10^15), ab (10^18), ac (10^21),
    // ad (10^24), ae (10^26): the first threshold the amount reaches picks
    // the unit and the divisor. Below 1000, and for zero and negative
    // amounts, the amount is printed whole with no unit. Rounding is half
    // away from zero; number text follows the current culture.

    // The quotient with exactly fixNum decimals (none when fixNum <= 0) and
    // a lower-case unit: 1500 -> "1.5k"; below 1000 a whole number.
    static std::string GetFormatCoin(const rt::Decimal& coin, int fixNum = 1);
    // GetFormatCoin's text, with ConnectStr (when given) in front when
    // forward is 0 and behind otherwise, set as the widget's text.
    // NullReferenceError for a null widget.
    static void FormatCoin(rt::Text* text, const rt::Decimal& coin, int fixNum = 2,
                           const std::optional<std::string>& ConnectStr = std::nullopt,
                           int forward = 0);
    static void FormatCoin(rt::InputField* text, const rt::Decimal& coin, int fixNum = 2,
                           const std::optional<std::string>& ConnectStr = std::nullopt,
                           int forward = 0);
    // One decimal, always shown, upper-case units: 1234 -> "1.2K".
    static std::string GetFormatCoinDaXie(const rt::Decimal& coin);

    // Reads a short form back: the number before a lower-case unit times
    // the unit's threshold, keeping the number's decimals ("1.5k" -> 1500.0).
    // FormatError when the number is missing or malformed, OverflowError
    // when the product is out of range, NullReferenceError for no text.
    static rt::Decimal FormatUnitToNumber(const std::optional<std::string>& value);
    // The number before the unit as a float, not multiplied ("1.5k" -> 1.5).
    static float FormatUnitToFolat(const std::optional<std::string>& value);
    // The amount divided down the ladder as a float (2500000 -> 2.5).
    static float FormatUnitToFolat(const rt::Decimal& value);
    // A plain 32-bit integer text, or 0 for anything else (never throws).
    static int FormatUnitToInit(const std::optional<std::string>& value);
    // The lower-case unit the text ends with, or "".
    static std::string GetUnit(const std::optional<std::string>& value);

    // The distance truncated toward zero, then "m": 12.9 -> "12m". fixNum
    // is not used.
    static void FormatDistance(rt::Text* text, float distance, int fixNum = 2);
    // "mm:ss" with each part at least two digits and the sign of `second`:
    // 75 -> "01:15", -75 -> "-01:-15".
    static std::string SecondTOMinAndSec(int second);

    // --- Angle, layer, shake and screen helpers (ExtendToolTransforms.cpp)
    //
    // Vectors are left-handed, y up, z forward; Euler angles are degrees
    // applied about z, then x, then y, and read back in [0, 360).

    // The unit direction the rotation by these Euler angles turns (0, 0, 1) to.
    static glm::vec3 AngleToForward(const glm::vec3& Angle);
    // The Euler angles of the rotation looking along Forward with y up; a
    // zero vector (within 0.00001) comes back unchanged.
    static glm::vec3 ForwardToAngle(const glm::vec3& Forward);
    // Components above 180 lose 360 once.
    static glm::vec3 AngleBetween180(const glm::vec3& vAngle);
    // Components below 0 gain 360 once.
    static glm::vec3 AngleTo360(const glm::vec3& vAngle);
    // Turns a direction by adding dgree times the normalised axis to its
    // Euler angles.
    static glm::vec3 ForwardRotateAngle(const glm::vec3& vCurDir, float dgree,
                                        const glm::vec3& Axis);
    // Gives obj and every descendant, inactive ones too, the layer. Throws
    // rt::NullReferenceError for a null or destroyed object.
    static void ChangeLayer(rt::Ref<rt::GameObject> obj, int Layer);
    // obj's first live T, or a new one. Throws rt::NullReferenceError for a
    // null or destroyed object.
    template <class T>
    static T& AddMissingComponent(rt::Ref<rt::GameObject> obj) {
        rt::GameObject& object = *obj;
        if (T* existing = object.GetComponent<T>())
            return *existing;
        return object.AddComponent<T>();
    }
    // Asks the host activity to vibrate ("DoVibrate" with two Java longs and
    // a boolean). The activity is fetched on the first call and kept; without
    // one, logs "Do Shake Class Null". Errors of the call itself reach the
    // caller. obj is not used.
    static void DoShake(rt::Ref<rt::GameObject> obj, int64_t waitTime, int64_t doTime,
                        bool isCircle);
    // "CancelVibrate" on the kept activity; nothing before a DoShake found one.
    static void CancelShake(rt::Ref<rt::GameObject> obj);
    // Has no effect.
    static void CheckToResetScreenSolution(rt::Component* be);

private:
    // The host's current activity, kept from the first DoShake.
    static rt::java::Object m_class;
};

}  // namespace velmora

/*
 * Offers typed get and set calls over rt::Prefs, to which values go only as strings, ints or
 * floats. Other types are mapped: a bool becomes a word, decimals and date-times become
 * culture-invariant text, a 64-bit integer becomes a float, and a colour becomes four floats under
 * suffixed keys. The getters reverse the same mapping, so a key has to be read with the type it
 * was written with. Setters pass on the success the store reports.
 */
#include "userstate/PlayerPrefs.h"

#include <cmath>
#include <limits>

#include "runtime/platform/Prefs.h"
#include "runtime/values/Culture.h"

namespace velmora {

namespace {

rt::Prefs& Store() {
    return rt::Prefs::Instance();
}

// GetBool compares with this exact word, so the two must change together.
const char* BoolText(bool value) {
    return value ? "true" : "false";
}

// float to int64 toward zero, saturating where the plain conversion would be
// undefined (the float came from the store and may be anything).
int64_t TruncateToLong(float value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a float, while the largest int64_t is not and would round up to it. Hence
    // >= here but a plain < below, as -2^63 itself still fits.
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (value >= kTwoTo63)
        return std::numeric_limits<int64_t>::max();
    if (value < -kTwoTo63)
        return std::numeric_limits<int64_t>::min();
    // In range by now; the cast drops the fraction, so -2.7 becomes -2.
    return static_cast<int64_t>(value);
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

bool PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    return Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key) {
    return Store().GetString(key, "");
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

bool PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    return Store().SetInt(key, value);
}
int32_t PlayerPrefs::GetInt(const std::string& key) {
    return Store().GetInt(key, 0);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

bool PlayerPrefs::SetFloat(const std::string& key, float value) {
    return Store().SetFloat(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key) {
    return Store().GetFloat(key, 0.0f);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool PlayerPrefs::SetBool(const std::string& key, bool value) {
    return Store().SetString(key, BoolText(value));
}
bool PlayerPrefs::GetBool(const std::string& key) {
    return Store().GetString(key, "") == "true";
}
// The default takes the same route as a stored word. It counts only when the key is absent: a
// stored text other than "true" gives false even if the default is true.
bool PlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    return Store().GetString(key, BoolText(defaultValue)) == "true";
}

// Whole numbers up to 16777216 in size come back exactly; larger ones come back as the nearest
// float.
bool PlayerPrefs::SetLong(const std::string& key, int64_t value) {
    return Store().SetFloat(key, static_cast<float>(value));
}
// The default passes through float as well and is rounded like a stored value. The largest int64_t
// rounds up to 2^63 and is brought back to the maximum by TruncateToLong.
int64_t PlayerPrefs::GetLong(const std::string& key, int64_t defaultValue) {
    return TruncateToLong(Store().GetFloat(key, static_cast<float>(defaultValue)));
}

// The invariant culture keeps the text independent of the device's language, so a value written
// under one setting can be read under another.
bool PlayerPrefs::SetDecimal(const std::string& key, const rt::Decimal& value) {
    return Store().SetString(key, value.ToString(rt::Culture::Invariant()));
}
// The default is formatted and parsed again, so it comes back by the same path as a stored value.
rt::Decimal PlayerPrefs::GetDecimal(const std::string& key, const rt::Decimal& defa) {
    const std::string text = Store().GetString(key, defa.ToString(rt::Culture::Invariant()));
    return rt::Decimal::Parse(text, rt::Culture::Invariant());
}

bool PlayerPrefs::SetDateTime(const std::string& key, const rt::DateTime& dt) {
    return Store().SetString(key, dt.ToString(rt::Culture::Invariant()));
}
rt::DateTime PlayerPrefs::GetDateTime(const std::string& key) {
    return rt::DateTime::Parse(Store().GetString(key, ""), rt::Culture::Invariant());
}
rt::DateTime PlayerPrefs::GetDateTime(const std::string& key, const rt::DateTime& defaultValue) {
    const std::string text =
        Store().GetString(key, defaultValue.ToString(rt::Culture::Invariant()));
    return rt::DateTime::Parse(text, rt::Culture::Invariant());
}

bool PlayerPrefs::SetColor(const std::string& key, const rt::Color& co) {
    // Every component is written even when one fails, as four separate writes.
    const bool r = Store().SetFloat(key + "STR_COLOR_R", co.r);
    const bool g = Store().SetFloat(key + "STR_COLOR_G", co.g);
    const bool b = Store().SetFloat(key + "STR_COLOR_B", co.b);
    const bool a = Store().SetFloat(key + "STR_COLOR_A", co.a);
    return r && g && b && a;
}
// Each component falls back by itself, so a colour stored only in part mixes stored and default
// components. For the key "tint", red is looked up as "tintSTR_COLOR_R".
rt::Color PlayerPrefs::GetColor(const std::string& key, const rt::Color& co) {
    return {
        Store().GetFloat(key + "STR_COLOR_R", co.r), Store().GetFloat(key + "STR_COLOR_G", co.g),
        Store().GetFloat(key + "STR_COLOR_B", co.b), Store().GetFloat(key + "STR_COLOR_A", co.a)};
}

// Takes the key just as given. A colour lies under four suffixed keys, so removing one needs a
// call for each of them.
bool PlayerPrefs::DeleteKey(const std::string& key) {
    return Store().DeleteKey(key);
}
bool PlayerPrefs::DeleteAll() {
    return Store().DeleteAll();
}
bool PlayerPrefs::Flush() {
    return Store().Save();
}

std::any PlayerPrefs::GetTypeValue(const std::string& /*typeName*/, const std::string& /*value*/) {
    return {};
}

}  // namespace velmora

#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "runtime/core/Color.h"
#include "runtime/values/DateTime.h"
#include "runtime/values/Decimal.h"

namespace velmora {

// The one way the app reads and writes persisted values: typed operations on
// the platform preference store (integer, float and text entries), with no
// state, cache or encoding of its own. The encodings are the persisted
// format and bind across builds:
//   bool      text "true" / "false"; only the exact text "true" reads as true
//   int64     float entry (nearest float); read back toward zero
//   decimal   text, all digits with the scale kept ("1.50")
//   date-time text "MM/dd/yyyy HH:mm:ss", whole seconds, no zone
//   colour    four float entries under key + "STR_COLOR_R" / G / B / A
// Decimal and date-time text is written and read with the invariant
// culture, whatever the current one is, so stored text reads the same on
// every device. Setters return the store's answer (false when it refused
// the write and logged why). Main thread.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);

    static bool SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static bool SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key);
    static int32_t GetInt(const std::string& key, int32_t defaultValue);

    static bool SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);

    static bool SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);

    // Only values up to 2^24 in magnitude come back exactly.
    static bool SetLong(const std::string& key, int64_t value);
    // A stored float beyond the 64-bit range reads as the nearest end of it,
    // and NaN as 0.
    static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static bool SetDecimal(const std::string& key, const rt::Decimal& value);
    // The default goes through its text form too. Stored text that is not a
    // number throws rt::FormatError; the store is unchanged.
    static rt::Decimal GetDecimal(const std::string& key, const rt::Decimal& defa);

    static bool SetDateTime(const std::string& key, const rt::DateTime& dt);
    // A missing key parses the empty text and so throws rt::FormatError.
    static rt::DateTime GetDateTime(const std::string& key);
    // The default goes through its text form (losing its fraction of a
    // second). Stored text that is not a date-time throws rt::FormatError.
    static rt::DateTime GetDateTime(const std::string& key, const rt::DateTime& defaultValue);

    static bool SetColor(const std::string& key, const rt::Color& co);
    // Each component missing from the store comes from co.
    static rt::Color GetColor(const std::string& key, const rt::Color& co);

    static bool DeleteKey(const std::string& key);
    // Deletes every entry, of every part of the app.
    static bool DeleteAll();
    static bool Flush();

    // Always empty; kept for the interface.
    static std::any GetTypeValue(const std::string& typeName, const std::string& value);
};

}  // namespace velmora

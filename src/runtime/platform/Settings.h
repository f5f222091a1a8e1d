#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt {

// The deployment settings: one JSON object, read from a file
// (`velmora --config FILE`, defaults in config/settings.json) or from text.
// Values are reached by a dotted path ("backend.baseUrl").
//
// Each getter checks the type of the value it reads: a missing value gives
// the default quietly; a value of the wrong type or out of range gives the
// default and one warning naming the file and the path, never the value (so
// keys and tokens kept here stay out of the log). Until something is
// loaded, every getter gives its default.
class Settings {
public:
    Settings() = default;

    // The process-wide settings; empty until the app loads them.
    static Settings& Instance();

    // Settings files larger than this are refused.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Replace the settings with the file's or the text's. On failure (no
    // regular file, one past kMaxFileBytes, bad JSON, not an object) one
    // error names the source and the settings are left as they were.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view text, const std::string& sourceName = "settings text");
    // The file name or source name of the loaded settings.
    std::string Source() const;

    std::string GetString(std::string_view path, const std::string& defaultValue) const;
    int32_t GetInt(std::string_view path, int32_t defaultValue) const;
    float GetFloat(std::string_view path, float defaultValue) const;
    bool GetBool(std::string_view path, bool defaultValue) const;
    bool Has(std::string_view path) const;

    // Sets a text at the path, making the objects on the way (a value in the
    // way that is not an object is replaced): for what the app decides at
    // run time, such as the simulated backend's address. An invalid path is
    // logged and changes nothing.
    bool SetString(std::string_view path, const std::string& value);

private:
    // The value at the path, or null when it is missing or cannot be reached.
    const nlohmann::json* Find(std::string_view path) const;
    // Logs, once for each path, that the value there cannot be used.
    void ReportBad(std::string_view path, const std::string& problem) const;

    mutable std::mutex m_mutex;
    nlohmann::json m_root = nlohmann::json::object();
    std::string m_source = "no settings";
    mutable std::set<std::string, std::less<>> m_reported;
};

}  // namespace rt

#include "runtime/platform/Settings.h"

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/core/Debug.h"
#include "runtime/platform/RegularFile.h"

namespace rt {

Settings& Settings::Instance() {
    static Settings instance;
    return instance;
}

bool Settings::LoadFile(const std::string& path) {
    std::string error;
    std::optional<std::string> text = RegularFile::Read(path, kMaxFileBytes, error);
    if (!text) {
        Debug::LogError("Settings " + path + " could not be read (" + error +
                        "); the settings are unchanged");
        return false;
    }
    return LoadText(*text, path);
}

bool Settings::LoadText(std::string_view text, const std::string& sourceName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Only the position: the parser's message quotes the text, which may hold a key.
        Debug::LogError("Settings " + sourceName + " is not valid JSON (near byte " +
                        std::to_string(error.byte) + "); the settings are unchanged");
        return false;
    } catch (const nlohmann::json::out_of_range&) {
        Debug::LogError("Settings " + sourceName +
                        " holds a number too large to read; the settings are unchanged");
        return false;
    }
    if (!root.is_object()) {
        Debug::LogError("Settings " + sourceName +
                        " must hold a JSON object; the settings are unchanged");
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_root = std::move(root);
    m_source = sourceName;
    m_reported.clear();
    return true;
}

std::string Settings::Source() const {
    std::lock_guard lock(m_mutex);
    return m_source;
}

const nlohmann::json* Settings::Find(std::string_view path) const {
    if (path.empty() || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string_view::npos) {
        ReportBad(path, "is not a valid settings path");
        return nullptr;
    }
    const nlohmann::json* node = &m_root;
    size_t start = 0;
    while (true) {
        size_t end = path.find('.', start);
        std::string key(
            path.substr(start, end == std::string_view::npos ? path.npos : end - start));
        if (!node->is_object()) {
            ReportBad(path, "cannot be reached: \"" + std::string(path.substr(0, start - 1)) +
                                "\" is not an object");
            return nullptr;
        }
        auto found = node->find(key);
        if (found == node->end())
            return nullptr;
        node = &*found;
        if (end == std::string_view::npos)
            return node;
        start = end + 1;
    }
}

void Settings::ReportBad(std::string_view path, const std::string& problem) const {
    if (m_reported.find(path) != m_reported.end())
        return;
    m_reported.emplace(path);
    Debug::LogWarning("Settings " + m_source + ": \"" + std::string(path) + "\" " + problem +
                      "; the default is used");
}

std::string Settings::GetString(std::string_view path, const std::string& defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* value = Find(path);
    if (!value)
        return defaultValue;
    if (!value->is_string()) {
        ReportBad(path, "should be a text");
        return defaultValue;
    }
    return value->get<std::string>();
}

int32_t Settings::GetInt(std::string_view path, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* value = Find(path);
    if (!value)
        return defaultValue;
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() <= static_cast<uint64_t>(kMax))
            return static_cast<int32_t>(value->get<uint64_t>());
    } else if (value->is_number_integer()) {
        int64_t number = value->get<int64_t>();
        if (number >= kMin && number <= kMax)
            return static_cast<int32_t>(number);
    } else {
        ReportBad(path, "should be a whole number");
        return defaultValue;
    }
    ReportBad(path, "is out of the 32-bit range");
    return defaultValue;
}

float Settings::GetFloat(std::string_view path, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* value = Find(path);
    if (!value)
        return defaultValue;
    if (!value->is_number()) {
        ReportBad(path, "should be a number");
        return defaultValue;
    }
    double number = value->get<double>();
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        ReportBad(path, "is out of the float range");
        return defaultValue;
    }
    return static_cast<float>(number);
}

bool Settings::GetBool(std::string_view path, bool defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* value = Find(path);
    if (!value)
        return defaultValue;
    if (!value->is_boolean()) {
        ReportBad(path, "should be true or false");
        return defaultValue;
    }
    return value->get<bool>();
}

bool Settings::Has(std::string_view path) const {
    std::lock_guard lock(m_mutex);
    return Find(path) != nullptr;
}

bool Settings::SetString(std::string_view path, const std::string& value) {
    if (path.empty() || path.front() == '.' || path.back() == '.' ||
        path.find("..") != std::string_view::npos) {
        Debug::LogError("Settings: \"" + std::string(path) + "\" is not a valid settings path");
        return false;
    }
    std::lock_guard lock(m_mutex);
    nlohmann::json* node = &m_root;
    size_t start = 0;
    while (true) {
        size_t end = path.find('.', start);
        std::string key(
            path.substr(start, end == std::string_view::npos ? path.npos : end - start));
        if (!node->is_object())
            *node = nlohmann::json::object();
        node = &(*node)[key];
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    *node = value;
    return true;
}

}  // namespace rt

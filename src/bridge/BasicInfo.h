#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The device and app record the host can report. Its JSON keys are the
// field names, in this order.
struct BasicInfo {
    int32_t gameId = 0;
    int32_t channelId = 0;
    int32_t channelIdSecond = 0;
    std::string sdkVersion;
    std::string osVersion;
    std::string manufacturer;
    std::string model;
    int32_t terminal = 0;
    std::string imei;
    std::string imsi;
    std::string deviceId;
    std::string uniqueId;
    std::string adjustAdId;
    int32_t versionCode = 0;
    std::string versionName;
    std::string packageName;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t densityDpi = 0;
    std::string networkType;
    std::string language;
    std::string regions;
    std::string abTestFlag;

    nlohmann::ordered_json ToJson() const;
    // Fields missing from the text keep their defaults; none for a text that
    // is not a JSON object or has a field of the wrong type.
    static std::optional<BasicInfo> FromJson(const std::string& text);

    friend bool operator==(const BasicInfo&, const BasicInfo&) = default;
};

}  // namespace velmora

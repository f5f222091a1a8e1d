/*
 * Converts the device and app record to and from JSON. One field list, EachField, drives both
 * directions: ToJson visits it to write and FromJson visits it to read, so keys and order cannot
 * drift apart. Reading is all or nothing, with the Read overloads deciding by field type what is
 * acceptable.
 */
#include "bridge/BasicInfo.h"

#include <limits>

#include "runtime/core/JsonInput.h"

namespace velmora {

namespace {

// Visits the fields in their key order, for writing and reading alike.
template <class Info, class Visit>
void EachField(Info& info, Visit&& visit) {
    // A new field needs a line here as well as in the struct; without it the field is neither
    // written nor read. Its type needs a matching Read overload.
    visit("gameId", info.gameId);
    visit("channelId", info.channelId);
    visit("channelIdSecond", info.channelIdSecond);
    visit("sdkVersion", info.sdkVersion);
    visit("osVersion", info.osVersion);
    visit("manufacturer", info.manufacturer);
    visit("model", info.model);
    visit("terminal", info.terminal);
    visit("imei", info.imei);
    visit("imsi", info.imsi);
    visit("deviceId", info.deviceId);
    visit("uniqueId", info.uniqueId);
    visit("adjustAdId", info.adjustAdId);
    visit("versionCode", info.versionCode);
    visit("versionName", info.versionName);
    visit("packageName", info.packageName);
    visit("screenWidth", info.screenWidth);
    visit("screenHeight", info.screenHeight);
    visit("densityDpi", info.densityDpi);
    visit("networkType", info.networkType);
    visit("language", info.language);
    visit("regions", info.regions);
    visit("abTestFlag", info.abTestFlag);
}

// Accepts whole numbers only, so 5.0 and null are refused.
bool Read(const nlohmann::ordered_json& value, int32_t& field) {
    if (!value.is_number_integer())
        return false;
    auto wide = value.get<int64_t>();
    // Catches values beyond int64_t, which may have wrapped in wide: 18446744073709551615 would
    // appear there as -1.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return false;
    field = static_cast<int32_t>(wide);
    return true;
}

bool Read(const nlohmann::ordered_json& value, std::string& field) {
    // Null counts as an empty text, unlike for the integer fields.
    if (value.is_null()) {
        field.clear();
        return true;
    }
    if (!value.is_string())
        return false;
    field = value.get<std::string>();
    return true;
}

}  // namespace

nlohmann::ordered_json BasicInfo::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    EachField(*this, [&](const char* key, const auto& field) { json[key] = field; });
    return json;
}

std::optional<BasicInfo> BasicInfo::FromJson(const std::string& text) {
    nlohmann::ordered_json json = rt::JsonInput::Parse(text);
    if (!json.is_object())
        return std::nullopt;
    BasicInfo info;
    bool ok = true;
    EachField(info, [&](const char* key, auto& field) {
        auto it = json.find(key);
        // Once a field has failed, ok stays false and the remaining visits do nothing, so a later
        // good field cannot hide the failure.
        if (ok && it != json.end())
            ok = Read(*it, field);
    });
    if (!ok)
        return std::nullopt;
    return info;
}

}  // namespace velmora

/*
 * Pins how the device record goes to JSON and back: the written key order, lenient reading by
 * name, and refusal of values of the wrong type.
 */
#include "bridge/BasicInfo.h"

#include <gtest/gtest.h>

namespace {

using velmora::BasicInfo;

TEST(BasicInfo, WritesItsFieldsInDeclarationOrder) {
    BasicInfo info;
    info.gameId = 12;
    info.abTestFlag = "B";
    // ordered_json keeps insertion order; the plain json type would sort the keys.
    nlohmann::ordered_json json = info.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "gameId",       "channelId",   "channelIdSecond", "sdkVersion",  "osVersion",
                  "manufacturer", "model",       "terminal",        "imei",        "imsi",
                  "deviceId",     "uniqueId",    "adjustAdId",      "versionCode", "versionName",
                  "packageName",  "screenWidth", "screenHeight",    "densityDpi",  "networkType",
                  "language",     "regions",     "abTestFlag"}));
    EXPECT_EQ(BasicInfo::FromJson(info.ToJson().dump()), info);
}

// Unknown keys are skipped, and a null value, like a missing key, leaves the field's default.
TEST(BasicInfo, ReadsByFieldNameKeepingDefaultsForMissingFields) {
    auto info =
        BasicInfo::FromJson(R"({"model":"P7","screenWidth":1080,"unknown":true,"imei":null})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "P7");
    EXPECT_EQ(info->screenWidth, 1080);
    EXPECT_EQ(info->imei, "");
    EXPECT_EQ(info->gameId, 0);
}

// One wrong type refuses the whole text. 4294967296 is one more than 32 bits can hold, and 1.5 is
// not cut to 1.
TEST(BasicInfo, RefusesTextsThatAreNotARecordOfTheRightTypes) {
    for (const char* text : {"", "[]", "null", R"({"gameId":"12"})", R"({"model":7})",
                             R"({"gameId":4294967296})", R"({"gameId":1.5})"})
        EXPECT_EQ(BasicInfo::FromJson(text), std::nullopt) << text;
}

}  // namespace

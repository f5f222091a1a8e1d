#include "runtime/platform/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

constexpr const char* kSettings = R"({
    "backend": {"baseUrl": "https://backend.example", "retries": 3, "timeout": 2.5,
                "verify": true, "nested": {"deep": "x"}},
    "ads": {"sdkKey": "key-0123456789abcdef", "unitCount": "k-seven-secret"},
    "cooldown": 30
})";

TEST(Settings, ReadsTypedValuesByDottedPath) {
    rt::Settings settings;
    ASSERT_TRUE(settings.LoadText(kSettings));
    EXPECT_EQ(settings.GetString("backend.baseUrl", ""), "https://backend.example");
    EXPECT_EQ(settings.GetInt("backend.retries", 0), 3);
    EXPECT_EQ(settings.GetFloat("backend.timeout", 0.0f), 2.5f);
    EXPECT_EQ(settings.GetFloat("cooldown", 0.0f), 30.0f);
    EXPECT_TRUE(settings.GetBool("backend.verify", false));
    EXPECT_EQ(settings.GetString("backend.nested.deep", ""), "x");
    EXPECT_TRUE(settings.Has("ads.sdkKey"));
}

TEST(Settings, MissingValuesGiveTheDefaultWithoutALogLine) {
    rt::Settings settings;
    LogCapture log;
    EXPECT_EQ(settings.GetInt("cooldown", 7), 7);
    ASSERT_TRUE(settings.LoadText(kSettings));
    EXPECT_EQ(settings.GetString("backend.missing", "d"), "d");
    EXPECT_EQ(settings.GetInt("nothing.here.at.all", -1), -1);
    EXPECT_FALSE(settings.Has("ads.other"));
    EXPECT_TRUE(log.Lines().empty());
}

// Each bad value gives the default and one warning that names the source and
// the path but never shows the value.
TEST(Settings, BadValuesGiveTheDefaultAndOneWarningWithoutTheValue) {
    struct Case {
        const char* text;
        const char* path;
        std::function<bool(const rt::Settings&)> readsDefault;
    };
    const std::vector<Case> cases{
        {R"({"a": "secret-1"})", "a", [](auto& s) { return s.GetInt("a", 5) == 5; }},
        {R"({"a": 2.5})", "a", [](auto& s) { return s.GetInt("a", 5) == 5; }},
        {R"({"a": 4294967296})", "a", [](auto& s) { return s.GetInt("a", 5) == 5; }},
        {R"({"a": -2147483649})", "a", [](auto& s) { return s.GetInt("a", 5) == 5; }},
        {R"({"a": 1e300})", "a", [](auto& s) { return s.GetFloat("a", 1.5f) == 1.5f; }},
        {R"({"a": "secret-1"})", "a", [](auto& s) { return s.GetFloat("a", 1.5f) == 1.5f; }},
        {R"({"a": 1})", "a", [](auto& s) { return s.GetBool("a", true); }},
        {R"({"a": 12345})", "a", [](auto& s) { return s.GetString("a", "d") == "d"; }},
        {R"({"a": "secret-1"})", "a.b", [](auto& s) { return s.GetString("a.b", "d") == "d"; }},
        {R"({"a": {}})", "a..b", [](auto& s) { return s.GetString("a..b", "d") == "d"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rt::Settings settings;
        ASSERT_TRUE(settings.LoadText(c.text, "deploy.json"));
        LogCapture log;
        EXPECT_TRUE(c.readsDefault(settings));
        EXPECT_TRUE(c.readsDefault(settings));
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string line = log.Lines()[0].text;
        EXPECT_NE(line.find("deploy.json"), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("\"") + c.path + "\""), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("12345"), std::string::npos) << line;
    }
}

TEST(Settings, AFailedLoadNamesTheFileAndKeepsThePreviousSettings) {
    TempDir dir;
    const std::string broken = dir.File("broken.json");
    std::ofstream(broken) << R"({"ads": {"sdkKey": "secret-key" )";
    const std::string array = dir.File("array.json");
    std::ofstream(array) << "[1, 2]";
    const std::string huge = dir.File("huge.json");
    std::ofstream(huge) << R"({"ads": {"sdkKey": "secret-key", "cooldown": 1e400}})";

    // Past the limit, though valid JSON.
    const std::string big = dir.File("big.json");
    std::ofstream(big) << "{\"a\": \"" << std::string(rt::Settings::kMaxFileBytes, 'x') << "\"}";
    // Neither is read: one would never end, the other never start.
    const std::string fifo = dir.File("fifo.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    rt::Settings settings;
    ASSERT_TRUE(settings.LoadText(R"({"cooldown": 30})", "first.json"));
    for (const std::string& path :
         {broken, array, huge, dir.File("missing.json"), big, fifo, dir.Path().string()}) {
        LogCapture log;
        EXPECT_FALSE(settings.LoadFile(path));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(path), std::string::npos);
        EXPECT_EQ(log.Errors()[0].find("secret"), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(settings.GetInt("cooldown", 0), 30);
        EXPECT_EQ(settings.Source(), "first.json");
    }
}

TEST(Settings, ShippedDefaultsLoad) {
    rt::Settings settings;
    EXPECT_TRUE(settings.LoadFile(VELMORA_CONFIG_DIR "/settings.json"));
}

TEST(Settings, SetStringMakesThePathAndKeepsTheRest) {
    rt::Settings settings;
    ASSERT_TRUE(
        settings.LoadText(R"({"backend": {"baseUrl": "https://a.invalid", "x": 1}, "y": 5})"));
    EXPECT_TRUE(settings.SetString("backend.baseUrl", "http://127.0.0.1:4000"));
    EXPECT_TRUE(settings.SetString("new.deep.path", "v"));
    EXPECT_EQ(settings.GetString("backend.baseUrl", ""), "http://127.0.0.1:4000");
    EXPECT_EQ(settings.GetInt("backend.x", 0), 1);
    EXPECT_EQ(settings.GetString("new.deep.path", ""), "v");
    EXPECT_EQ(settings.GetInt("y", 0), 5);
}

TEST(Settings, SetStringRefusesABadPathAndChangesNothing) {
    rt::Settings settings;
    ASSERT_TRUE(settings.LoadText(R"({"a": "1"})"));
    for (const char* bad : {"", ".a", "a.", "a..b"}) {
        LogCapture log;
        EXPECT_FALSE(settings.SetString(bad, "2")) << bad;
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
    EXPECT_EQ(settings.GetString("a", ""), "1");
}

}  // namespace

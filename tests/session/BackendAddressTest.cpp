#include "session/BackendAddress.h"

#include <gtest/gtest.h>

#include "runtime/platform/Settings.h"

namespace {

using velmora::BackendAddress;

TEST(BackendAddress, JoinsAcceptedBasesWithThePath) {
    struct Case {
        const char* base;
        const char* joined;
    } cases[] = {
        {"https://api.example.org", "https://api.example.org/api/open/force_login"},
        {"https://api.example.org/", "https://api.example.org/api/open/force_login"},
        {"HTTPS://api.example.org:8443/v2", "HTTPS://api.example.org:8443/v2/api/open/force_login"},
        {"http://127.0.0.1:41234", "http://127.0.0.1:41234/api/open/force_login"},
        {"http://127.10.0.3", "http://127.10.0.3/api/open/force_login"},
        {"http://localhost:8080//", "http://localhost:8080/api/open/force_login"},
        {"http://[::1]:9000", "http://[::1]:9000/api/open/force_login"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto joined = BackendAddress::Join(c.base, "/api/open/force_login", &error);
        ASSERT_TRUE(joined) << c.base << ": " << error;
        EXPECT_EQ(*joined, c.joined);
    }
}

TEST(BackendAddress, RefusesPlainHttpToOtherHostsAndMalformedBases) {
    const char* refused[] = {
        "http://api.example.org",
        "http://127.0.0.1.example.org",
        "http://128.0.0.1",
        "http://127.0.0.256",
        "http://10.0.0.2:8080",
        "ftp://127.0.0.1",
        "api.example.org",
        "",
        "https://",
        "https://user:secret@api.example.org",
        "https://api.example.org?x=1",
        "https://api.example.org/#top",
        "https://api.example.org:",
        "https://api.example.org:70000",
        "https://api.example.org:80a",
        "https://api.exa mple.org",
        "http://[::1",
    };
    for (const char* base : refused) {
        std::string error;
        EXPECT_FALSE(BackendAddress::Join(base, "/x", &error)) << base;
        EXPECT_FALSE(error.empty()) << base;
        if (std::string(base).find("secret") != std::string::npos) {
            EXPECT_EQ(error.find("secret"), std::string::npos);
        }
    }
}

TEST(BackendAddress, ReadsTheBaseFromTheSettings) {
    std::string error;
    EXPECT_FALSE(BackendAddress::FromSettings("/x", &error));
    EXPECT_EQ(error, "is not set");
    ASSERT_TRUE(
        rt::Settings::Instance().LoadText(R"({"backend":{"baseUrl":"https://b.example"}})"));
    EXPECT_EQ(BackendAddress::FromSettings("/x"), "https://b.example/x");
}

}  // namespace

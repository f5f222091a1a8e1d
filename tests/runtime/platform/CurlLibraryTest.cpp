/*
 * Checks that libcurl enters the process only at the first request, that the functions handed out
 * then work on a real URL, and that a failed load names its cause.
 */
#include "runtime/platform/CurlLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// RTLD_NOLOAD gives a handle only if the library is already in the process; that handle counts as
// a reference, so it is closed again.
bool CurlInProcess() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// Each test runs in a process of its own, so nothing has loaded it yet.
TEST(CurlLibraryTest, IsLoadedOnlyWhenFirstAskedFor) {
    EXPECT_FALSE(CurlInProcess());
    std::string error;
    const rt::CurlLibrary* curl = rt::CurlLibrary::Get(&error);
    ASSERT_NE(curl, nullptr) << error;
    EXPECT_TRUE(CurlInProcess());
    EXPECT_EQ(rt::CurlLibrary::Get(nullptr), curl);

    CURLU* url = curl->url();
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(curl->url_set(url, CURLUPART_URL, "https://example.org/a?b=c", 0), CURLUE_OK);
    char* host = nullptr;
    ASSERT_EQ(curl->url_get(url, CURLUPART_HOST, &host, 0), CURLUE_OK);
    EXPECT_STREQ(host, "example.org");
    // libcurl allocated this string, so its own free must release it.
    curl->free(host);
    curl->url_cleanup(url);
}

TEST(CurlLibraryTest, AMissingLibraryOrFunctionIsNamed) {
    struct Case {
        const char* file;
        const char* said;
    };
    // The second library exists but lacks curl's functions, so both ways of failing are reached.
    for (const Case& c : {Case{"libcurl-not-here.so.4", "libcurl-not-here.so.4"},
                          Case{"libm.so.6", "libm.so.6 has no curl_easy_init"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(rt::CurlLibrary::Open(c.file, &error), nullptr);
        EXPECT_NE(error.find("libcurl could not be loaded"), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

}  // namespace

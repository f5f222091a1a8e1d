#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/platform/Prefs.h"
#include "runtime/values/Md5.h"
#include "support/TempDir.h"

namespace {

bool InProcess(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The app's link line brings neither library: a first screen that opens no
// preference store and computes no digest never maps them. Each test runs
// in a process of its own, so nothing has loaded them yet.
TEST(LazyLibrariesTest, EachIsLoadedByItsFirstUse) {
    testing_support::TempDir dir;
    struct Case {
        const char* library;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"libsqlite3.so.0",
         [&] {
             rt::Prefs prefs(dir.File("prefs.sqlite"));
             ASSERT_TRUE(prefs.SetInt("k", 7));
             EXPECT_EQ(prefs.GetInt("k", 0), 7);
         }},
        {"libnettle.so.8",
         [] { EXPECT_EQ(rt::Md5::Hex("abc"), "900150983CD24FB0D6963F7D28E17F72"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        EXPECT_FALSE(InProcess(c.library));
        c.use();
        EXPECT_TRUE(InProcess(c.library));
    }
}

}  // namespace

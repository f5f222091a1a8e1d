#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/platform/Prefs.h"
#include "support/TempDir.h"

namespace {

bool InProcess(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The app's link line brings no SQLite: a first screen that opens no
// preference store never maps it. Each test runs in a process of its own.
TEST(LazyLibrariesTest, SqliteIsLoadedWhenAStoreIsFirstOpened) {
    EXPECT_FALSE(InProcess("libsqlite3.so.0"));
    testing_support::TempDir dir;
    rt::Prefs prefs(dir.File("prefs.sqlite"));
    ASSERT_TRUE(prefs.SetInt("k", 7));
    EXPECT_EQ(prefs.GetInt("k", 0), 7);
    EXPECT_TRUE(InProcess("libsqlite3.so.0"));
}

}  // namespace

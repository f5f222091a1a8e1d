#include "runtime/platform/SqliteLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/platform/SqliteDatabase.h"

namespace {

TEST(SqliteLibraryTest, AMissingLibraryOrFunctionIsNamed) {
    struct Case {
        const char* file;
        const char* said;
    };
    for (const Case& c : {Case{"libsqlite-not-here.so.0", "libsqlite-not-here.so.0"},
                          Case{"libm.so.6", "libm.so.6 has no sqlite3_open_v2"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(rt::SqliteLibrary::Open(c.file, &error), nullptr);
        EXPECT_NE(error.find("SQLite could not be loaded"), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// The functions are the library's own: a connection made through them
// stores, reads back and names its errors.
TEST(SqliteLibraryTest, ConnectionsWorkThroughTheLoadedFunctions) {
    std::string error;
    const rt::SqliteLibrary* sqlite = rt::SqliteLibrary::Get(&error);
    ASSERT_NE(sqlite, nullptr) << error;
    EXPECT_EQ(&rt::SqliteLibrary::Loaded(), sqlite);

    rt::SqliteDatabase db;
    ASSERT_EQ(db.Open(":memory:", SQLITE_OPEN_READWRITE), SQLITE_OK) << db.ErrorMessage();
    ASSERT_EQ(db.Exec("CREATE TABLE t(v TEXT); INSERT INTO t VALUES('h\xc3\xa9');"), SQLITE_OK)
        << db.ErrorMessage();
    int code = -1;
    EXPECT_EQ(db.QueryText("SELECT v FROM t", &code), "h\xc3\xa9");
    EXPECT_EQ(code, SQLITE_OK);
    EXPECT_NE(db.Exec("SELECT v FROM nowhere"), SQLITE_OK);
    EXPECT_NE(db.ErrorMessage().find("nowhere"), std::string::npos) << db.ErrorMessage();
    EXPECT_EQ(rt::SqliteDatabase::ErrorString(SQLITE_CANTOPEN), sqlite->errstr(SQLITE_CANTOPEN));
}

}  // namespace

#include "runtime/platform/SqliteLibrary.h"

#include <stdexcept>

#include "runtime/core/SharedLibrary.h"

namespace rt {

namespace {
constexpr const char* kLibraryFile = "libsqlite3.so.0";
}  // namespace

std::unique_ptr<SqliteLibrary> SqliteLibrary::Open(const std::string& file, std::string* error) {
    std::unique_ptr<SqliteLibrary> sqlite(new SqliteLibrary());
    if (!SharedLibrary::Bind(
            file, "SQLite", error, [&](const SharedLibrary& library, std::string& missing) {
                library.Find("sqlite3_open_v2", sqlite->open_v2, missing);
                library.Find("sqlite3_close_v2", sqlite->close_v2, missing);
                library.Find("sqlite3_errmsg", sqlite->errmsg, missing);
                library.Find("sqlite3_errstr", sqlite->errstr, missing);
                library.Find("sqlite3_extended_result_codes", sqlite->extended_result_codes,
                             missing);
                library.Find("sqlite3_exec", sqlite->exec, missing);
                library.Find("sqlite3_prepare_v2", sqlite->prepare_v2, missing);
                library.Find("sqlite3_finalize", sqlite->finalize, missing);
                library.Find("sqlite3_bind_int64", sqlite->bind_int64, missing);
                library.Find("sqlite3_bind_double", sqlite->bind_double, missing);
                library.Find("sqlite3_bind_text64", sqlite->bind_text64, missing);
                library.Find("sqlite3_step", sqlite->step, missing);
                library.Find("sqlite3_reset", sqlite->reset, missing);
                library.Find("sqlite3_clear_bindings", sqlite->clear_bindings, missing);
                library.Find("sqlite3_column_type", sqlite->column_type, missing);
                library.Find("sqlite3_column_int64", sqlite->column_int64, missing);
                library.Find("sqlite3_column_double", sqlite->column_double, missing);
                library.Find("sqlite3_column_text", sqlite->column_text, missing);
                library.Find("sqlite3_column_bytes", sqlite->column_bytes, missing);
                library.Find("sqlite3_malloc64", sqlite->malloc64, missing);
                library.Find("sqlite3_deserialize", sqlite->deserialize, missing);
                library.Find("sqlite3_wal_checkpoint_v2", sqlite->wal_checkpoint_v2, missing);
            }))
        return nullptr;
    return sqlite;
}

const SqliteLibrary* SqliteLibrary::Get(std::string* error) {
    // Never destroyed: a store kept in a static may close its connection
    // after every other static has gone.
    static auto* failure = new std::string;
    static const SqliteLibrary* library = Open(kLibraryFile, failure).release();
    if (!library && error)
        *error = *failure;
    return library;
}

const SqliteLibrary& SqliteLibrary::Loaded() {
    const SqliteLibrary* library = Get();
    // Only an open connection asks, and opening loaded the library.
    if (!library)
        throw std::logic_error("SQLite is used before a connection was opened");
    return *library;
}

}  // namespace rt

#include "runtime/platform/SqliteLibrary.h"

#include <optional>
#include <stdexcept>

#include "runtime/core/SharedLibrary.h"

namespace rt {

namespace {
constexpr const char* kLibraryFile = "libsqlite3.so.0";
}  // namespace

std::unique_ptr<SqliteLibrary> SqliteLibrary::Open(const std::string& file, std::string* error) {
    std::string why;
    std::optional<SharedLibrary> handle = SharedLibrary::Open(file, why);
    if (!handle) {
        if (error)
            *error = "SQLite could not be loaded: " + why;
        return nullptr;
    }
    std::unique_ptr<SqliteLibrary> sqlite(new SqliteLibrary());
    std::string missing;
    handle->Find("sqlite3_open_v2", sqlite->open_v2, missing);
    handle->Find("sqlite3_close_v2", sqlite->close_v2, missing);
    handle->Find("sqlite3_errmsg", sqlite->errmsg, missing);
    handle->Find("sqlite3_errstr", sqlite->errstr, missing);
    handle->Find("sqlite3_extended_result_codes", sqlite->extended_result_codes, missing);
    handle->Find("sqlite3_exec", sqlite->exec, missing);
    handle->Find("sqlite3_prepare_v2", sqlite->prepare_v2, missing);
    handle->Find("sqlite3_finalize", sqlite->finalize, missing);
    handle->Find("sqlite3_bind_int64", sqlite->bind_int64, missing);
    handle->Find("sqlite3_bind_double", sqlite->bind_double, missing);
    handle->Find("sqlite3_bind_text64", sqlite->bind_text64, missing);
    handle->Find("sqlite3_step", sqlite->step, missing);
    handle->Find("sqlite3_reset", sqlite->reset, missing);
    handle->Find("sqlite3_clear_bindings", sqlite->clear_bindings, missing);
    handle->Find("sqlite3_column_type", sqlite->column_type, missing);
    handle->Find("sqlite3_column_int64", sqlite->column_int64, missing);
    handle->Find("sqlite3_column_double", sqlite->column_double, missing);
    handle->Find("sqlite3_column_text", sqlite->column_text, missing);
    handle->Find("sqlite3_column_bytes", sqlite->column_bytes, missing);
    handle->Find("sqlite3_malloc64", sqlite->malloc64, missing);
    handle->Find("sqlite3_deserialize", sqlite->deserialize, missing);
    handle->Find("sqlite3_wal_checkpoint_v2", sqlite->wal_checkpoint_v2, missing);
    if (!missing.empty()) {
        handle->Close();
        if (error)
            *error = "SQLite could not be loaded: " + file + " has no " + missing;
        return nullptr;
    }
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

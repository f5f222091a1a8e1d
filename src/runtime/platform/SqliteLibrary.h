#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace rt {

// SQLite, loaded when a preference store is first opened instead of at
// start: a run whose first screen reads no preferences never maps it.
// Calls go through the functions below.
class SqliteLibrary {
public:
    // The process's library, loaded once, from any thread; null with the
    // reason when it cannot be loaded.
    static const SqliteLibrary* Get(std::string* error = nullptr);
    // Loads the library from `file` (a name the dynamic loader finds);
    // null with the reason when it is missing or lacks a function.
    static std::unique_ptr<SqliteLibrary> Open(const std::string& file, std::string* error);
    // The library of a connection that is open, which Get has loaded.
    static const SqliteLibrary& Loaded();

    int (*open_v2)(const char*, sqlite3**, int, const char*);
    int (*close_v2)(sqlite3*);
    const char* (*errmsg)(sqlite3*);
    const char* (*errstr)(int);
    int (*extended_result_codes)(sqlite3*, int);
    int (*exec)(sqlite3*, const char*, int (*)(void*, int, char**, char**), void*, char**);
    int (*prepare_v2)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);
    int (*finalize)(sqlite3_stmt*);
    int (*bind_int64)(sqlite3_stmt*, int, sqlite3_int64);
    int (*bind_double)(sqlite3_stmt*, int, double);
    int (*bind_text64)(sqlite3_stmt*, int, const char*, sqlite3_uint64, void (*)(void*),
                       unsigned char);
    int (*step)(sqlite3_stmt*);
    int (*reset)(sqlite3_stmt*);
    int (*clear_bindings)(sqlite3_stmt*);
    int (*column_type)(sqlite3_stmt*, int);
    sqlite3_int64 (*column_int64)(sqlite3_stmt*, int);
    double (*column_double)(sqlite3_stmt*, int);
    const unsigned char* (*column_text)(sqlite3_stmt*, int);
    int (*column_bytes)(sqlite3_stmt*, int);
    void* (*malloc64)(sqlite3_uint64);
    int (*deserialize)(sqlite3*, const char*, unsigned char*, sqlite3_int64, sqlite3_int64,
                       unsigned int);
    int (*wal_checkpoint_v2)(sqlite3*, const char*, int, int*, int*);

    SqliteLibrary(const SqliteLibrary&) = delete;
    SqliteLibrary& operator=(const SqliteLibrary&) = delete;

private:
    // Once loaded the library stays: connections may outlive any holder.
    SqliteLibrary() = default;
};

}  // namespace rt

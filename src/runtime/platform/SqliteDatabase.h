#pragma once

#include <string>

struct sqlite3;

namespace rt {

// One open SQLite connection, closed when the object goes. Statements made
// on it must go before it does.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    // Opens the file with the sqlite3_open_v2 flags; returns the result code.
    // On failure the connection is closed again and ErrorMessage() says why.
    int Open(const std::string& path, int flags);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    sqlite3* Handle() const { return m_db; }

    // Runs SQL that returns no rows; returns the result code.
    int Exec(const std::string& sql);
    // Runs SQL that returns one text value (a pragma); empty on failure.
    std::string QueryText(const std::string& sql, int* code = nullptr);

    const std::string& ErrorMessage() const { return m_error; }
    // The connection's last error; the text of a result code, or why SQLite
    // could not be loaded.
    static std::string ErrorMessageOf(sqlite3* db);
    static std::string ErrorString(int code);

private:
    sqlite3* m_db = nullptr;
    std::string m_error;
};

}  // namespace rt

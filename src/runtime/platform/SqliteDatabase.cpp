#include "runtime/platform/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "runtime/platform/SqliteStatement.h"

namespace rt {

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_error(std::move(other.m_error)) {}

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        m_db = std::exchange(other.m_db, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

int SqliteDatabase::Open(const std::string& path, int flags) {
    Close();
    int code = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        m_error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        Close();
        return code;
    }
    sqlite3_extended_result_codes(m_db, 0);
    m_error.clear();
    return code;
}

void SqliteDatabase::Close() {
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int SqliteDatabase::Exec(const std::string& sql) {
    if (!m_db)
        return SQLITE_MISUSE;
    int code = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    m_error = code == SQLITE_OK ? "" : sqlite3_errmsg(m_db);
    return code;
}

std::string SqliteDatabase::QueryText(const std::string& sql, int* code) {
    SqliteStatement statement;
    int result = statement.Prepare(*this, sql);
    std::string text;
    if (result == SQLITE_OK) {
        result = statement.Step();
        if (result == SQLITE_ROW) {
            text = statement.ColumnText(0);
            result = SQLITE_OK;
        }
    }
    if (result != SQLITE_OK && result != SQLITE_DONE)
        m_error = sqlite3_errmsg(m_db);
    if (code)
        *code = result == SQLITE_DONE ? SQLITE_OK : result;
    return text;
}

}  // namespace rt

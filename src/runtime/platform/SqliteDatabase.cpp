#include "runtime/platform/SqliteDatabase.h"

#include <utility>

#include "runtime/platform/SqliteLibrary.h"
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
    std::string failure;
    const SqliteLibrary* sqlite = SqliteLibrary::Get(&failure);
    if (!sqlite) {
        m_error = failure;
        return SQLITE_CANTOPEN;
    }
    int code = sqlite->open_v2(path.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        m_error = m_db ? sqlite->errmsg(m_db) : sqlite->errstr(code);
        Close();
        return code;
    }
    sqlite->extended_result_codes(m_db, 0);
    m_error.clear();
    return code;
}

void SqliteDatabase::Close() {
    if (m_db)
        SqliteLibrary::Loaded().close_v2(m_db);
    m_db = nullptr;
}

int SqliteDatabase::Exec(const std::string& sql) {
    if (!m_db)
        return SQLITE_MISUSE;
    const SqliteLibrary& sqlite = SqliteLibrary::Loaded();
    int code = sqlite.exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    m_error = code == SQLITE_OK ? "" : sqlite.errmsg(m_db);
    return code;
}

std::string SqliteDatabase::ErrorMessageOf(sqlite3* db) {
    return SqliteLibrary::Loaded().errmsg(db);
}

std::string SqliteDatabase::ErrorString(int code) {
    std::string failure;
    const SqliteLibrary* sqlite = SqliteLibrary::Get(&failure);
    return sqlite ? sqlite->errstr(code) : failure;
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
        m_error = ErrorMessageOf(m_db);
    if (code)
        *code = result == SQLITE_DONE ? SQLITE_OK : result;
    return text;
}

}  // namespace rt

#include "runtime/platform/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "runtime/platform/SqliteDatabase.h"

namespace rt {

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        Finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    Finalize();
}

void SqliteStatement::Finalize() {
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

int SqliteStatement::Prepare(SqliteDatabase& db, std::string_view sql) {
    Finalize();
    if (!db.IsOpen())
        return SQLITE_MISUSE;
    return sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &m_stmt,
                              nullptr);
}

int SqliteStatement::Bind(int index, int64_t value) {
    return sqlite3_bind_int64(m_stmt, index, value);
}

int SqliteStatement::Bind(int index, double value) {
    return sqlite3_bind_double(m_stmt, index, value);
}

int SqliteStatement::Bind(int index, std::string_view text) {
    // A null pointer would bind NULL, not the empty text.
    const char* data = text.data() ? text.data() : "";
    return sqlite3_bind_text64(m_stmt, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Step() {
    return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

void SqliteStatement::Reset() {
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(m_stmt, column);
}

int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(m_stmt, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

}  // namespace rt

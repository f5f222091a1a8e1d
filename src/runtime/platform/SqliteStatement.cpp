/*
 * Wraps one SQLite statement handle and makes its calls through the function table of
 * SqliteLibrary::Loaded(). Prepare compiles the SQL, Bind fills in its parameters, Step runs it
 * and the Column functions read the current row; Reset readies it for another round. Without a
 * handle, Prepare's or Bind's callers get SQLITE_MISUSE and the column readers give NULL, zero or
 * empty text.
 */
#include "runtime/platform/SqliteStatement.h"

#include <utility>

#include "runtime/platform/SqliteDatabase.h"
#include "runtime/platform/SqliteLibrary.h"

namespace rt {

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old handle must be finalised before it is overwritten, or nothing could release it
        // any more.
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
        SqliteLibrary::Loaded().finalize(m_stmt);
    m_stmt = nullptr;
}

int SqliteStatement::Prepare(SqliteDatabase& db, std::string_view sql) {
    Finalize();
    if (!db.IsOpen())
        return SQLITE_MISUSE;
    // The length is passed, so the view needs no terminating zero. On a compile error SQLite sets
    // the handle to null, so later calls report misuse.
    return SqliteLibrary::Loaded().prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()),
                                              &m_stmt, nullptr);
}

int SqliteStatement::Bind(int index, int64_t value) {
    if (!m_stmt)
        return SQLITE_MISUSE;
    return SqliteLibrary::Loaded().bind_int64(m_stmt, index, value);
}

int SqliteStatement::Bind(int index, double value) {
    if (!m_stmt)
        return SQLITE_MISUSE;
    return SqliteLibrary::Loaded().bind_double(m_stmt, index, value);
}

int SqliteStatement::Bind(int index, std::string_view text) {
    if (!m_stmt)
        return SQLITE_MISUSE;
    // A null pointer would bind NULL, not the empty text.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's view may end
    // before Step.
    return SqliteLibrary::Loaded().bind_text64(m_stmt, index, data, text.size(), SQLITE_TRANSIENT,
                                               SQLITE_UTF8);
}

int SqliteStatement::Step() {
    return m_stmt ? SqliteLibrary::Loaded().step(m_stmt) : SQLITE_MISUSE;
}

void SqliteStatement::Reset() {
    if (!m_stmt)
        return;
    const SqliteLibrary& sqlite = SqliteLibrary::Loaded();
    // reset alone keeps the old parameter values, hence the second call.
    sqlite.reset(m_stmt);
    sqlite.clear_bindings(m_stmt);
}

int SqliteStatement::ColumnType(int column) const {
    return m_stmt ? SqliteLibrary::Loaded().column_type(m_stmt, column) : SQLITE_NULL;
}

int64_t SqliteStatement::ColumnInt64(int column) const {
    return m_stmt ? SqliteLibrary::Loaded().column_int64(m_stmt, column) : 0;
}

double SqliteStatement::ColumnDouble(int column) const {
    return m_stmt ? SqliteLibrary::Loaded().column_double(m_stmt, column) : 0.0;
}

std::string SqliteStatement::ColumnText(int column) const {
    if (!m_stmt)
        return {};
    const SqliteLibrary& sqlite = SqliteLibrary::Loaded();
    // Text comes before the byte count: column_text may convert the value, and column_bytes then
    // gives the converted length. The length also keeps embedded zeros.
    const auto* text = sqlite.column_text(m_stmt, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite.column_bytes(m_stmt, column)));
}

}  // namespace rt

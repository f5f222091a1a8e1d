#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace rt {

class SqliteDatabase;

// A prepared SQLite statement, finalised when the object goes. Values are
// always bound as parameters, never pasted into the SQL text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Returns the SQLite result code.
    int Prepare(SqliteDatabase& db, std::string_view sql);
    bool IsPrepared() const { return m_stmt != nullptr; }

    // Parameters count from 1.
    int Bind(int index, int64_t value);
    int Bind(int index, double value);
    int Bind(int index, std::string_view text);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready to run again, with no parameters bound. A statement left
    // unreset after a read keeps a read transaction open.
    void Reset();

    // Columns count from 0; valid after Step() gave SQLITE_ROW.
    int ColumnType(int column) const;
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Finalize();
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace rt

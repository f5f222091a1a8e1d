#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "runtime/platform/SqliteDatabase.h"
#include "runtime/platform/SqliteStatement.h"

namespace rt {

// The key-value preference store: 32-bit integer, 32-bit float and text
// entries under text keys, kept in one SQLite file readable by its owner only.
//
// Every write is its own transaction and is on disk when it returns (WAL
// journal, full sync), so a value that was written survives a crash. A key
// holds one entry; writing it as another kind replaces the entry, and reading
// it as another kind than it was written as gives the default.
//
// A journal damaged so that saved changes after the damage cannot be
// replayed is reported, and a copy of it kept, before the store opens.
//
// A store file that is damaged or not a store is moved aside (kept next to
// it with a ".corrupt-" suffix, never deleted), an empty store takes its
// place and one error line says so. A file that can be read but not written
// (permissions, a read-only disk or folder, a full disk) is used read-only
// for the run: its values are read, its journal's included, and every write
// is refused. When no file can be used at all, the
// store runs in memory for the rest of the run.
//
// Writes return false and log when the file refuses them; the entry is then
// as it was. Every write is traced as a "pref" event; values of keys marked
// secret are masked there. Calls are serialised, so any thread may use it.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (or creates) the store at this file path.
    explicit Prefs(std::string path);
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    ~Prefs();

    // The process-wide store; opened on first use in the persistent data folder.
    static Prefs& Instance();
    // Replaces the process-wide store with one at this path (closing the old first).
    static Prefs& Open(std::string path);

    bool SetInt(const std::string& key, int32_t value);
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    // NaN is refused: SQLite cannot keep it.
    bool SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    bool SetString(const std::string& key, std::string_view value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Folds the journal into the main file. Writes are durable without it.
    bool Save();

    // The trace shows "***" instead of the values of this key, in every store.
    static void MarkSecret(const std::string& key);
    static bool IsSecret(const std::string& key);

    const std::string& Path() const { return m_path; }
    // True when the file could not be used and the entries live in memory only.
    bool InMemory() const { return m_inMemory; }
    // True when the file can only be read: its values are read, writes are refused.
    bool ReadOnly() const { return m_readOnly; }

private:
    enum class Kind : int64_t { Int = 0, Float = 1, Text = 2 };

    void OpenStore();
    // Logs when the journal holds saved changes that SQLite will not replay.
    void ReportDamagedJournal() const;
    int OpenFile(bool readOnly);
    // The store file with its journal replayed, read-only in memory.
    int OpenReplayed(std::string& why);
    int OpenMemory();
    int PrepareSchema();
    int PrepareStatements();

    template <class Value>
    bool Upsert(const std::string& key, Kind kind, Value value);
    bool Run(SqliteStatement& statement, const std::string& what);
    // Logs and answers true when the store is read-only.
    bool RefusedAsReadOnly(const std::string& what) const;
    // Steps the read of a key; true when the key holds an entry of this kind.
    // The caller resets the statement.
    bool Read(const std::string& key, Kind kind) const;
    void ReportMalformed(const std::string& key) const;

    std::string m_path;
    bool m_inMemory = false;
    bool m_readOnly = false;
    // Why the file could not be used (or written), for the log.
    std::string m_failure;
    mutable std::mutex m_mutex;
    SqliteDatabase m_db;
    mutable SqliteStatement m_select;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
    mutable std::set<std::string> m_reportedMalformed;
};

}  // namespace rt

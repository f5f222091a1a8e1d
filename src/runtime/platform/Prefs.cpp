/*
 * Keeps typed key-value entries in an SQLite table of one row per key, with the kind stored beside
 * the value. Construction settles how the store runs: on its file, on the file read-only, on a
 * fresh file or in memory. Setters go through Upsert and Run, getters through Read. The prepared
 * statements are shared, so reads and writes hold m_mutex and reset the statement before letting
 * go. Successful changes are traced after the lock is released, with secret values masked. The
 * process-wide store and the secret keys have mutexes of their own.
 */
#include "runtime/platform/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/Trace.h"
#include "runtime/platform/SqliteLibrary.h"
#include "runtime/platform/SqliteWal.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with: 3.0 stays a REAL instead of turning into the integer 3. The getters depend on this
// when they check the column type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kMasked = "***";

std::mutex g_instanceMutex;
std::unique_ptr<Prefs> g_instance;

std::mutex g_secretMutex;
std::set<std::string> g_secretKeys;

// Resets a shared statement however the method is left. Declared after the lock guard, it runs
// while the mutex is still held. A select left on its row would keep a read transaction open, and
// SQLite refuses new bindings on a statement that was stepped but not reset.
struct ResetOnExit {
    SqliteStatement& statement;
    ~ResetOnExit() { statement.Reset(); }
};

// Results that mean the file itself is damaged or not a store, so it goes aside.
bool FileIsDamaged(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// A read-only run leaves the journal files with the store's read-only mode;
// once the store can be written they must be too, or SQLite refuses writes.
void MakeCompanionsWritable(const std::string& path) {
    for (const char* suffix : {"-wal", "-shm"}) {
        struct stat info {};
        std::string companion = path + suffix;
        // lstat looks at a link itself, so a link is passed over, as is a file of another user. A
        // journal of mode 0400 has no owner write bit (0400 & 0200 is 0) and becomes 0600.
        if (::lstat(companion.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) == 0)
            ::chmod(companion.c_str(), 0600);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The path as the file part of an SQLite URI.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // The unsigned type keeps both table indexes within 0 to 15 for bytes above 127. A '?' (0x3F)
    // gives digits 3 and 15, so "%3F"; left as it is, it would end the path and start the URI's
    // parameters.
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        }
    }
    return escaped;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A free ".corrupt-" name for the store, with room for its journal beside it.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string aside = base;
    // The time has whole seconds only, so a second store set aside within the same second gets
    // "-2", then "-3".
    for (int n = 2; Exists(aside) || Exists(aside + "-wal"); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

// Renames the store and its journal files to a free ".corrupt-" name.
// Returns the new name of the store, or empty when it could not be moved.
std::string MoveAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::error_code error;
    // The store goes first: if this fails, the journal has not been touched and still lies beside
    // it.
    fs::rename(path, aside, error);
    if (error)
        return {};
    // A journal left behind would be replayed into the fresh store.
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(path + suffix))
            fs::rename(path + suffix, aside + suffix, error);
    return aside;
}

// The shortest text that reads back as the float, so the trace shows 0.1, not 0.100000001.
double TraceNumber(float value) {
    if (!std::isfinite(value))
        return value;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    *end = '\0';
    return ec == std::errc() ? std::strtod(text, nullptr) : value;
}

// Called by the setters after a write succeeded, so a refused value never shows up in the trace.
// For a secret key the key itself is still shown.
void TraceWrite(const std::string& key, nlohmann::ordered_json value) {
    if (!Trace::Enabled())
        return;
    Trace::Emit("pref", {{"key", key},
                         {"value", Prefs::IsSecret(key) ? nlohmann::ordered_json(kMasked)
                                                        : std::move(value)}});
}

int BindValue(SqliteStatement& statement, int64_t value) {
    return statement.Bind(3, value);
}
int BindValue(SqliteStatement& statement, double value) {
    return statement.Bind(3, value);
}
int BindValue(SqliteStatement& statement, std::string_view value) {
    return statement.Bind(3, value);
}

}  // namespace

Prefs::Prefs(std::string path) : m_path(std::move(path)) {
    OpenStore();
}

Prefs::~Prefs() = default;

Prefs& Prefs::Instance() {
    std::lock_guard lock(g_instanceMutex);
    if (!g_instance)
        g_instance = std::make_unique<Prefs>(
            (fs::path(Application::PersistentDataPath()) / kFileName).string());
    return *g_instance;
}

Prefs& Prefs::Open(std::string path) {
    std::lock_guard lock(g_instanceMutex);
    // Closed before the new one opens; otherwise both would be open at once, possibly on the same
    // file. References handed out earlier end here, so callers must fetch the store again.
    g_instance.reset();
    g_instance = std::make_unique<Prefs>(std::move(path));
    return *g_instance;
}

void Prefs::MarkSecret(const std::string& key) {
    std::lock_guard lock(g_secretMutex);
    g_secretKeys.insert(key);
}

bool Prefs::IsSecret(const std::string& key) {
    std::lock_guard lock(g_secretMutex);
    return g_secretKeys.contains(key);
}

void Prefs::ReportDamagedJournal() const {
    const std::string journal = m_path + "-wal";
    if (!Exists(journal))
        return;
    std::error_code sizeError;
    const uintmax_t storeSize = fs::file_size(m_path, sizeError);
    SqliteWal::Scan scan = SqliteWal::Read(journal, sizeError ? 0 : storeSize);
    if (!scan.Damaged())
        return;
    // SQLite forgets the unreadable part once it writes again; a copy keeps it.
    std::string copy = AsideName(m_path) + "-wal";
    std::error_code error;
    fs::copy_file(journal, copy, error);
    Debug::LogError(
        "Preference store " + m_path + ": its journal is damaged at byte " +
        std::to_string(scan.badAt) + "; " + std::to_string(scan.unreadable) +
        " saved changes after it cannot be read and are lost" +
        (error ? " (the journal could not be copied aside)" : "; the journal was kept as " + copy));
}

// Tries in turn: the file for writing, the file for reading, a fresh file once a damaged one is
// out of the way, and memory. Each failed try closes the connection before the next. A store on a
// read-only disk, for example, fails with SQLITE_PERM, which is not damage, so it is read as it
// stands and m_readOnly is set.
void Prefs::OpenStore() {
    ReportDamagedJournal();
    int code = OpenFile(false);
    if (code == SQLITE_OK)
        return;
    // Saved now, because the next OpenFile may overwrite m_failure.
    std::string reason = m_failure;
    m_db.Close();

    // A full disk fails in more ways than a refusal does, so any failure
    // but damage tries reading.
    if (!FileIsDamaged(code) && Exists(m_path)) {
        code = OpenFile(true);
        if (code == SQLITE_OK) {
            m_readOnly = true;
            m_failure = reason;
            Debug::LogError("Preference store " + m_path + " cannot be written (" + reason +
                            "); its saved values are read, but changes are refused for this run");
            return;
        }
        m_db.Close();
        // Damage found while reading replaces the first reason and leads to the move below;
        // otherwise the log gets both failures.
        reason = FileIsDamaged(code) ? m_failure : reason + "; reading it failed too: " + m_failure;
    }

    std::string outcome;
    // Only damage moves the file. After, say, SQLITE_CANTOPEN it stays where it is with its
    // values, and the run goes on in memory.
    if (FileIsDamaged(code) && Exists(m_path)) {
        std::string aside = MoveAside(m_path);
        if (!aside.empty() && OpenFile(false) == SQLITE_OK) {
            Debug::LogError("Preference store " + m_path + " could not be used (" + reason +
                            "); it was kept as " + aside + " and an empty store was started");
            return;
        }
        m_db.Close();
        outcome = aside.empty() ? "; it could not be moved aside and was left as it is"
                                : "; it was kept as " + aside;
    }
    if (OpenMemory() != SQLITE_OK) {
        // Without SQLite at all nothing can be stored; reads give defaults.
        Debug::LogError("Preference store " + m_path + " could not be used (" + reason + ")" +
                        outcome + "; no store could be opened, nothing will be kept");
        return;
    }
    Debug::LogError("Preference store " + m_path + " could not be used (" + reason + ")" + outcome +
                    "; preferences are kept in memory for this run only");
}

// Opens, checks and prepares the store file. Returns SQLITE_OK, or a code that tells OpenStore
// whether the file is damaged, with the reason in m_failure. A failed connection is left for the
// caller to close.
int Prefs::OpenFile(bool readOnly) {
    m_inMemory = false;
    for (SqliteStatement* statement : {&m_select, &m_upsert, &m_delete, &m_deleteAll})
        *statement = SqliteStatement();
    // Without a reason of its own it takes the connection's last error, so it must run before
    // anything else uses or closes m_db.
    auto failed = [this](int code, const std::string& why = "") {
        if (!why.empty())
            m_failure = why;
        else
            m_failure = m_db.IsOpen() ? SqliteDatabase::ErrorMessageOf(m_db.Handle())
                                      : SqliteDatabase::ErrorString(code);
        return code;
    };
    int code = SQLITE_OK;
    std::string why;
    if (!readOnly) {
        fs::path path(m_path);
        std::error_code error;
        if (path.has_parent_path())
            fs::create_directories(path.parent_path(), error);
        // Created by us first so that it is never readable by others, even briefly.
        int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Opening an existing file for writing shows whether it can be written at all; it then
        // gets the owner-only mode as well.
        if (fd < 0 && errno == EEXIST)
            fd = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            // Both codes are outside FileIsDamaged, so a store that exists is tried for reading
            // next and is not moved.
            bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
            return failed(refused ? SQLITE_PERM : SQLITE_CANTOPEN, std::strerror(errno));
        }
        ::fchmod(fd, 0600);
        ::close(fd);
        MakeCompanionsWritable(m_path);
        code = m_db.Open(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } else if (std::error_code error; fs::file_size(m_path + "-wal", error) > 0 && !error) {
        // Reached only with a journal that exists and is not empty; opening the store as immutable
        // would ignore the changes in it.
        code = m_db.Open(m_path, SQLITE_OPEN_READONLY);
        // SQLite reads the journal through a shared-memory file beside it;
        // where that cannot be made, the journal is replayed here instead.
        if (code == SQLITE_OK)
            m_db.QueryText("SELECT count(*) FROM sqlite_master", &code);
        if (code != SQLITE_OK)
            code = OpenReplayed(why);
    } else {
        // With no journal to replay the file alone holds every entry, and
        // read as immutable it needs no shared-memory file beside it, which
        // a read-only folder could not take.
        code = m_db.Open("file:" + UriPath(m_path) + "?immutable=1",
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (code != SQLITE_OK)
        return failed(code, why.empty() ? m_db.ErrorMessage() : why);
    m_db.Exec("PRAGMA busy_timeout = 2000");
    // Checked before anything is written, so that a file that is not ours
    // goes aside exactly as it was.
    std::string check = m_db.QueryText("PRAGMA quick_check", &code);
    if (code != SQLITE_OK)
        return failed(code);
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        return failed(SQLITE_CORRUPT, "damaged: " + check);
    }
    std::string tables = m_db.QueryText(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", &code);
    if (code != SQLITE_OK)
        return failed(code);
    // Preparing the statements tests the table's shape. A prefs table without a kind column fails
    // here, and SQLITE_NOTADB makes OpenStore move the file aside. With no such table the file
    // passes as a store yet to be filled.
    if (tables != "0" && (code = PrepareStatements()) != SQLITE_OK)
        return failed(SQLITE_NOTADB,
                      "not a preference store: " + SqliteDatabase::ErrorMessageOf(m_db.Handle()));
    // A read-only store without the table holds no entries: reads give defaults.
    if (readOnly)
        return SQLITE_OK;

    std::string mode = m_db.QueryText("PRAGMA journal_mode = WAL", &code);
    if (code != SQLITE_OK)
        return failed(code);
    if (mode != "wal")
        return failed(SQLITE_CANTOPEN, "its journal cannot be switched to WAL");
    // FULL syncs the journal at each commit; with NORMAL a power loss could take the latest
    // writes.
    if ((code = m_db.Exec("PRAGMA synchronous = FULL")) != SQLITE_OK)
        return failed(code);
    if ((code = PrepareSchema()) != SQLITE_OK)
        return failed(code);
    // The store file and its journal (made anew at every opening) are now in
    // place. Until their folder is synced a power loss may take their names,
    // and with them every value written since; not every file layer syncs it.
    const fs::path folder = fs::path(m_path).parent_path();
    SyncFolder(folder.empty() ? "." : folder.string());
    return SQLITE_OK;
}

// Builds the store's content from the file and its journal in this process and gives it to SQLite
// as a memory database. Nothing is written beside the store. On failure `why` holds the reason.
int Prefs::OpenReplayed(std::string& why) {
    m_db.Close();
    std::optional<std::string> image =
        SqliteWal::Replay(ReadFile(m_path), ReadFile(m_path + "-wal"));
    if (!image) {
        why = "its journal does not fit the store file";
        return SQLITE_CANTOPEN;
    }
    int code = m_db.Open(":memory:", SQLITE_OPEN_READWRITE);
    if (code != SQLITE_OK) {
        why = m_db.ErrorMessage();
        return code;
    }
    // SQLite's own allocator is needed because FREEONCLOSE below lets SQLite free the buffer. At
    // least one byte is asked for, as a request for 0 returns null and would look like a lack of
    // memory.
    auto* bytes = static_cast<unsigned char*>(
        SqliteLibrary::Loaded().malloc64(std::max<size_t>(image->size(), 1)));
    if (!bytes) {
        why = "no memory for its " + std::to_string(image->size()) + " bytes";
        return SQLITE_NOMEM;
    }
    std::memcpy(bytes, image->data(), image->size());
    const auto size = static_cast<sqlite3_int64>(image->size());
    code = SqliteLibrary::Loaded().deserialize(
        m_db.Handle(), "main", bytes, size, size,
        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (code != SQLITE_OK)
        why = SqliteDatabase::ErrorMessageOf(m_db.Handle());
    return code;
}

int Prefs::OpenMemory() {
    m_inMemory = true;
    int code = m_db.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return code == SQLITE_OK ? PrepareSchema() : code;
}

int Prefs::PrepareSchema() {
    int code = m_db.Exec(kSchema);
    return code == SQLITE_OK ? PrepareStatements() : code;
}

int Prefs::PrepareStatements() {
    int code = SQLITE_OK;
    for (auto [statement, sql] :
         {std::pair{&m_select, kSelect}, std::pair{&m_upsert, kUpsert},
          std::pair{&m_delete, kDelete}, std::pair{&m_deleteAll, kDeleteAll}})
        if ((code = statement->Prepare(m_db, sql)) != SQLITE_OK)
            return code;
    return SQLITE_OK;
}

bool Prefs::RefusedAsReadOnly(const std::string& what) const {
    if (!m_readOnly)
        return false;
    Debug::LogError("Preference store " + m_path + " cannot be written (" + m_failure + "); " +
                    what + " was refused");
    return true;
}

bool Prefs::Run(SqliteStatement& statement, const std::string& what) {
    if (!m_db.IsOpen())
        return false;
    int code = statement.Step();
    // None of the statements run here returns rows, so SQLITE_DONE is the one good result. The
    // caller holds the mutex and resets the statement.
    if (code == SQLITE_DONE)
        return true;
    Debug::LogError("Preference store " + m_path + ": " + what + " failed (" +
                    SqliteDatabase::ErrorMessageOf(m_db.Handle()) + ")");
    return false;
}

template <class Value>
bool Prefs::Upsert(const std::string& key, Kind kind, Value value) {
    std::lock_guard lock(m_mutex);
    // A closed store gives no message here; OpenStore has already logged that nothing will be
    // kept.
    if (!m_db.IsOpen() || RefusedAsReadOnly("writing '" + key + "'"))
        return false;
    ResetOnExit reset{m_upsert};
    m_upsert.Bind(1, std::string_view(key));
    m_upsert.Bind(2, static_cast<int64_t>(kind));
    BindValue(m_upsert, value);
    return Run(m_upsert, "writing '" + key + "'");
}

// On true the statement still stands on the row, so the getter can take column 1. A float read as
// an integer has kind 1 where 0 is asked for: the answer is false, and the default is used without
// a warning.
bool Prefs::Read(const std::string& key, Kind kind) const {
    if (!m_select.IsPrepared())
        return false;
    m_select.Bind(1, std::string_view(key));
    int code = m_select.Step();
    if (code == SQLITE_ROW)
        return m_select.ColumnInt64(0) == static_cast<int64_t>(kind);
    if (code != SQLITE_DONE)
        Debug::LogError("Preference store " + m_path + ": reading '" + key + "' failed (" +
                        SqliteDatabase::ErrorMessageOf(m_db.Handle()) + ")");
    return false;
}

void Prefs::ReportMalformed(const std::string& key) const {
    // insert reports true only for a new key, so each bad entry is logged once per store object.
    if (m_reportedMalformed.insert(key).second)
        Debug::LogWarning("Preference store " + m_path + ": the entry '" + key +
                          "' is malformed; its default is used");
}

bool Prefs::SetInt(const std::string& key, int32_t value) {
    if (!Upsert(key, Kind::Int, static_cast<int64_t>(value)))
        return false;
    TraceWrite(key, value);
    return true;
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) const {
    std::lock_guard lock(m_mutex);
    ResetOnExit reset{m_select};
    if (!Read(key, Kind::Int))
        return defaultValue;
    int64_t value = m_select.ColumnInt64(1);
    // SetInt cannot write such a row, but another program can: 3000000000 is above 2147483647, so
    // it counts as malformed and is not cut down to 32 bits.
    if (m_select.ColumnType(1) != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        ReportMalformed(key);
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

bool Prefs::SetFloat(const std::string& key, float value) {
    // SQLite would turn NaN into NULL, which the NOT NULL column rejects with a less clear
    // message.
    if (std::isnan(value)) {
        Debug::LogError("Preference store: NaN cannot be stored under '" + key +
                        "'; the entry is left as it was");
        return false;
    }
    if (!Upsert(key, Kind::Float, static_cast<double>(value)))
        return false;
    TraceWrite(key, TraceNumber(value));
    return true;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    ResetOnExit reset{m_select};
    if (!Read(key, Kind::Float))
        return defaultValue;
    double value = m_select.ColumnDouble(1);
    // Converting a double beyond the float range is undefined in C++. 1e300 is above about 3.4e38
    // and is refused, while infinity passes because SetFloat accepts it.
    bool fits = std::isinf(value) || std::fabs(value) <= std::numeric_limits<float>::max();
    if (m_select.ColumnType(1) != SQLITE_FLOAT || !fits) {
        ReportMalformed(key);
        return defaultValue;
    }
    return static_cast<float>(value);
}

bool Prefs::SetString(const std::string& key, std::string_view value) {
    if (!Upsert(key, Kind::Text, value))
        return false;
    TraceWrite(key, std::string(value));
    return true;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(m_mutex);
    ResetOnExit reset{m_select};
    if (!Read(key, Kind::Text))
        return defaultValue;
    if (m_select.ColumnType(1) != SQLITE_TEXT) {
        ReportMalformed(key);
        return defaultValue;
    }
    // The returned string is built before `reset` runs, while the row is still there.
    return m_select.ColumnText(1);
}

bool Prefs::HasKey(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    if (!m_select.IsPrepared())
        return false;
    ResetOnExit reset{m_select};
    m_select.Bind(1, std::string_view(key));
    return m_select.Step() == SQLITE_ROW;
}

bool Prefs::DeleteKey(const std::string& key) {
    {
        std::lock_guard lock(m_mutex);
        if (!m_db.IsOpen() || RefusedAsReadOnly("deleting '" + key + "'"))
            return false;
        ResetOnExit reset{m_delete};
        m_delete.Bind(1, std::string_view(key));
        // Deleting a key that is not there also ends in SQLITE_DONE, so it returns true and is
        // traced.
        if (!Run(m_delete, "deleting '" + key + "'"))
            return false;
    }
    if (Trace::Enabled())
        Trace::Emit("pref", {{"key", key}, {"deleted", true}});
    return true;
}

bool Prefs::DeleteAll() {
    {
        std::lock_guard lock(m_mutex);
        if (!m_db.IsOpen() || RefusedAsReadOnly("deleting every entry"))
            return false;
        ResetOnExit reset{m_deleteAll};
        if (!Run(m_deleteAll, "deleting every entry"))
            return false;
    }
    if (Trace::Enabled())
        Trace::Emit("pref", {{"deletedAll", true}});
    return true;
}

bool Prefs::Save() {
    std::lock_guard lock(m_mutex);
    if (!m_db.IsOpen())
        return false;
    // A read-only store accepted no change, so nothing waits to be saved.
    if (m_inMemory || m_readOnly)
        return true;
    // A passive checkpoint waits for no other connection and copies what it can. Changes it leaves
    // behind stay in the journal, where they are already durable.
    int code = SqliteLibrary::Loaded().wal_checkpoint_v2(
        m_db.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK)
        return true;
    Debug::LogError("Preference store " + m_path + ": saving failed (" +
                    SqliteDatabase::ErrorMessageOf(m_db.Handle()) + ")");
    return false;
}

}  // namespace rt

#include "engine/prefs/Prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <thread>
#include <utility>

#include "engine/prefs/MoveAside.h"
#include "engine/prefs/ReserveJournal.h"

namespace engine {
namespace {

constexpr const char* kMemory = ":memory:";
// Idempotent: another game may have made the table since this one looked.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr int kBusyTimeoutMs = 2000;
// One statement for each kind of value, its number (Kind above) written into it.
constexpr const char* kSetInt =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 0, ?2) ON CONFLICT (key) DO UPDATE SET kind = 0, value = ?2";
constexpr const char* kSetFloat =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 1, ?2) ON CONFLICT (key) DO UPDATE SET kind = 1, value = ?2";
constexpr const char* kSetString =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 2, ?2) ON CONFLICT (key) DO UPDATE SET kind = 2, value = ?2";
// An open that finds the save busy or locked (another game opening or writing it at the same moment) is
// tried again this far apart, on top of each statement's own busy wait, until this much time has passed.
constexpr auto kOpenRetryEvery = std::chrono::milliseconds(25);
constexpr auto kOpenRetryFor = std::chrono::seconds(4);

// The kind column. A float NaN is stored as a NULL value (SQLite keeps no NaN).
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string inQuotes(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

// Only a file that is not a save at all (not a database, a damaged one, or a database of another kind,
// which fails with SQLITE_OK) is to blame. Every other error says something about the moment or the place
// (a full disk, an I/O error, another game, a read-only folder or mount): such a file is left as it is.
bool blamesFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

// A write-ahead journal that may hold commits: one that begins with a journal's header. An empty one, or
// the room of zeros a game lays down when it opens the save (left by a game ended before its first
// commit), holds none: SQLite reads either as no journal at all.
bool journalHoldsData(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[4] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    const std::uint32_t magic = (std::uint32_t{head[0]} << 24) | (std::uint32_t{head[1]} << 16) |
                                (std::uint32_t{head[2]} << 8) | std::uint32_t{head[3]};
    return (magic & 0xfffffffeu) == 0x377f0682u;
}

// "file:" and the path with every byte but letters, digits, "/", "-", "_", "." and "~" written as %XX, then
// the option that reads the file as it is.
std::string asIsUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            uri.push_back(kHex[b >> 4]);
            uri.push_back(kHex[b & 0xf]);
        }
    }
    return uri + "?immutable=1";
}

bool busy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepare(sqlite3* db, const char* sql) {
        finalize();
        return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    void finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

    void bindText(int index, std::string_view text) const {
        sqlite3_bind_text64(stmt_, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
    }
    // Runs a statement that returns no rows; gives SQLITE_DONE on success.
    int run() const {
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc;
    }
    std::string text(int column) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        const int n = sqlite3_column_bytes(stmt_, column);
        return p && n > 0 ? std::string(p, static_cast<size_t>(n)) : std::string();
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string showFloat(float v) {
    std::array<char, 32> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), r.ptr);
}

}  // namespace

struct Prefs::Failure {
    int rc = SQLITE_OK;  // SQLITE_OK when the file opened but is not a save of ours
    std::string reason;

    bool set(int code, std::string why) {
        rc = code;
        reason = std::move(why);
        return false;
    }
};

struct Prefs::Store {
    sqlite3* db = nullptr;
    bool onDisk = false;
    Statement setInt, setFloat, setString, remove, removeAll;  // one per kind of key, prepared once

    ~Store() {
        setInt.finalize();  // before the connection closes
        setFloat.finalize();
        setString.finalize();
        remove.finalize();
        removeAll.finalize();
        sqlite3_close_v2(db);
    }

    int connect(const char* path, int flags) {
        const int rc = sqlite3_open_v2(path, &db, flags, nullptr);
        if (rc != SQLITE_OK) return rc;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        return SQLITE_OK;
    }

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs one fixed statement that may return rows; gives its first column of the first row.
    int exec(const char* sql, std::string* firstValue = nullptr) const {
        Statement s;
        int rc = s.prepare(db, sql);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(s.get());
        if (rc == SQLITE_ROW && firstValue) *firstValue = s.text(0);
        while (rc == SQLITE_ROW) rc = sqlite3_step(s.get());
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int prepareWrites() {
        // An existing key is changed in place: the commit carries the one page that holds its row.
        int rc = setInt.prepare(db, kSetInt);
        if (rc == SQLITE_OK) rc = setFloat.prepare(db, kSetFloat);
        if (rc == SQLITE_OK) rc = setString.prepare(db, kSetString);
        if (rc == SQLITE_OK) rc = remove.prepare(db, "DELETE FROM prefs WHERE key = ?1");
        if (rc == SQLITE_OK) rc = removeAll.prepare(db, "DELETE FROM prefs");
        return rc;
    }
};

namespace {

enum class Layout { Empty, Ours, Foreign };

// A save holds our one table and its key index, nothing else.
int readLayout(sqlite3* db, Layout& layout) {
    Statement objects;
    int rc = objects.prepare(db, "SELECT type, name FROM sqlite_master");
    if (rc != SQLITE_OK) return rc;
    std::set<std::pair<std::string, std::string>> found;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) found.emplace(objects.text(0), objects.text(1));
    if (rc != SQLITE_DONE) return rc;
    if (found.empty()) {
        layout = Layout::Empty;
        return SQLITE_OK;
    }
    const std::set<std::pair<std::string, std::string>> ours{{"table", "prefs"},
                                                             {"index", "sqlite_autoindex_prefs_1"}};
    layout = Layout::Foreign;
    if (found != ours) return SQLITE_OK;

    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    constexpr std::array<Column, 3> kColumns{
        {{"key", "TEXT", 1, 1}, {"kind", "INTEGER", 1, 0}, {"value", "", 0, 0}}};
    Statement columns;
    rc = columns.prepare(db, "PRAGMA table_info(prefs)");
    if (rc != SQLITE_OK) return rc;
    size_t n = 0;
    bool same = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        if (n < kColumns.size()) {
            const Column& c = kColumns[n];
            same = same && columns.text(1) == c.name && columns.text(2) == c.type &&
                   sqlite3_column_int(columns.get(), 3) == c.notNull &&
                   sqlite3_column_int(columns.get(), 5) == c.primaryKey;
        }
        ++n;
    }
    if (rc != SQLITE_DONE) return rc;
    if (same && n == kColumns.size()) layout = Layout::Ours;
    return SQLITE_OK;
}

}  // namespace

Prefs::Prefs(LogRef log) : log_(std::move(log)) {}
Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::open(const std::string& path, Log& log) {
    std::unique_ptr<Prefs> prefs(new Prefs(log.ref()));
    prefs->path_ = path;
    if (path == kMemory) {
        prefs->openMemory();
        return prefs;
    }
    const std::string memoryOnly = "; playing with a save kept in memory only";
    if (path.empty()) {
        log.error("Could not create save file \"\" (no path given)" + memoryOnly);
        prefs->openMemory();
        return prefs;
    }

    const bool existed = exists(path);
    Failure failure;
    if (prefs->openRetrying(path, failure)) return prefs;

    if (!existed || !blamesFile(failure.rc)) {
        // The file stays as it is; the game plays on with whatever could be read of it.
        log.error("Could not " + std::string(existed ? "open" : "create") + " save file " + inQuotes(path) +
                  " (" + failure.reason + ")" +
                  (prefs->values_.empty() ? memoryOnly : "; playing with its values, changes will not be kept"));
        prefs->openMemory();
        return prefs;
    }
    prefs->values_.clear();
    if (const MovedAside moved = moveAside(path); !moved.moved) {
        log.error("Save file " + inQuotes(path) + " could not be read (" + failure.reason +
                  ") nor moved aside (" + moved.error + ")" + memoryOnly);
    } else {
        log.warning("Save file " + inQuotes(path) + " could not be read (" + failure.reason +
                    "); moved it to " + inQuotes(moved.destination) + " and started an empty save");
        Failure fresh;
        if (prefs->openRetrying(path, fresh)) return prefs;
        prefs->values_.clear();
        log.error("Could not create save file " + inQuotes(path) + " (" + fresh.reason + ")" + memoryOnly);
    }
    prefs->openMemory();
    return prefs;
}

bool Prefs::openRetrying(const std::string& path, Failure& failure) {
    const auto giveUp = std::chrono::steady_clock::now() + kOpenRetryFor;
    for (;;) {
        values_.clear();
        failure = Failure{};
        if (openFile(path, failure)) return true;
        if (!busy(failure.rc) || std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(kOpenRetryEvery);
    }
}

bool Prefs::readOnly(const std::string& path, bool asIs, bool& empty, Failure& failure) {
    values_.clear();
    Store reader;
    // As is: the file alone, with no lock and no journal or shared index beside it (which a full disk or a
    // read-only place cannot give). Only for a file whose journal holds nothing, so nothing is missed.
    const int rc = asIs ? reader.connect(asIsUri(path).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                        : reader.connect(path.c_str(), SQLITE_OPEN_READONLY);
    if (rc != SQLITE_OK) return failure.set(rc, reader.lastError());
    return readSave(reader, empty, failure);
}

bool Prefs::openFile(const std::string& path, Failure& failure) {
    const auto fail = [&](int rc, std::string reason) { return failure.set(rc, std::move(reason)); };
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return fail(SQLITE_NOTADB, "it is a folder");

    // Read an existing file on a read-only connection first: that one never writes, so a damaged file
    // (and any journal beside it) is moved aside exactly as it was found.
    bool needTable = true;
    bool readWhenWriting = false;
    if (exists(path)) {
        bool read = readOnly(path, false, needTable, failure);
        if (!read && !busy(failure.rc) && !blamesFile(failure.rc) && !journalHoldsData(path + "-wal")) {
            Failure alone;
            read = readOnly(path, true, needTable, alone);
            if (!read && blamesFile(alone.rc)) failure = alone;
        }
        if (!read && (busy(failure.rc) || blamesFile(failure.rc))) return false;
        // A journal left by a killed write that only a writer may roll back: read on the writer instead.
        readWhenWriting = !read;
        if (readWhenWriting) values_.clear();
    }

    auto store = std::make_unique<Store>();
    store->onDisk = true;
    int rc = store->connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc != SQLITE_OK) return fail(rc, store->lastError());
    if (readWhenWriting && !readSave(*store, needTable, failure)) return false;
    if (sqlite3_db_readonly(store->db, "main") == 1) {
        // A good save we may not change: play on with its values, keep changes in memory.
        log_.error("Save file " + inQuotes(path) + " is read-only; changes will not be kept");
        openMemory();
        return true;
    }
    // Small pages for a new save (an existing one keeps its own). A commit appends one page and its
    // header: at 4 KB that always straddles two of the disk's blocks, at 1 KB one commit in four, so
    // most syncs write one block instead of two.
    rc = store->exec("PRAGMA page_size=1024");
    // A write-ahead journal: one synced append per commit, and a killed process loses nothing committed.
    if (rc == SQLITE_OK) rc = store->exec("PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = store->exec("PRAGMA synchronous=FULL");
    // Folded into the file every kJournalCommits pages, and laid down at that length below, the journal
    // is written over from its start: a commit's sync need not grow the file as well.
    if (rc == SQLITE_OK) rc = store->exec(("PRAGMA wal_autocheckpoint=" + std::to_string(kJournalCommits)).c_str());
    if (rc == SQLITE_OK && needTable) {
        // In one transaction with a fresh read: a game that made the table meanwhile may have stored values.
        rc = store->exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = store->exec(kCreateTable);
        if (rc == SQLITE_OK) values_.clear();
        if (rc == SQLITE_OK && !readSave(*store, needTable, failure)) {
            store->exec("ROLLBACK");
            return false;
        }
        if (rc == SQLITE_OK) rc = store->exec("COMMIT");
        if (rc != SQLITE_OK) {
            const std::string why = store->lastError();
            store->exec("ROLLBACK");
            return fail(rc, why);
        }
    }
    if (rc == SQLITE_OK) rc = store->prepareWrites();
    if (rc != SQLITE_OK) return fail(rc, store->lastError());
    reserveJournal(store->db, kBusyTimeoutMs);
    store_ = std::move(store);
    return true;
}

bool Prefs::readSave(Store& store, bool& empty, Failure& failure) {
    const auto fail = [&](int rc, std::string reason) { return failure.set(rc, std::move(reason)); };
    // Read the whole file once: damage anywhere shows up now rather than in the middle of a game.
    std::string check;
    int rc = store.exec("PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(rc, store.lastError());
    if (check != "ok") return fail(SQLITE_CORRUPT, "damaged: " + check);
    Layout layout = Layout::Foreign;
    rc = readLayout(store.db, layout);
    if (rc != SQLITE_OK) return fail(rc, store.lastError());
    if (layout == Layout::Foreign) return fail(SQLITE_OK, "it is a database of another kind");
    empty = layout == Layout::Empty;
    if (empty) return true;

    Statement rows;
    rc = rows.prepare(store.db, "SELECT key, kind, value FROM prefs");
    if (rc != SQLITE_OK) return fail(rc, store.lastError());
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = rows.get();
        const int valueType = sqlite3_column_type(s, 2);
        const sqlite3_int64 kind = sqlite3_column_int64(s, 1);
        std::string key = rows.text(0);
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
            return fail(SQLITE_OK, "the value of " + inQuotes(key) + " has no kind");
        } else if (kind == kKindInt && valueType == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return fail(SQLITE_OK, "the integer " + inQuotes(key) + " is out of range");
            }
            values_.insert_or_assign(std::move(key), static_cast<int>(v));
        } else if (kind == kKindFloat && valueType == SQLITE_NULL) {
            values_.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (kind == kKindFloat && valueType == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(s, 2);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
                return fail(SQLITE_OK, "the float " + inQuotes(key) + " is out of range");
            }
            values_.insert_or_assign(std::move(key), static_cast<float>(v));
        } else if (kind == kKindString && valueType == SQLITE_TEXT) {
            values_.insert_or_assign(std::move(key), rows.text(2));
        } else {
            return fail(SQLITE_OK, "the value of " + inQuotes(key) + " does not match its kind");
        }
    }
    if (rc != SQLITE_DONE) return fail(rc, store.lastError());
    return true;
}

void Prefs::openMemory() {
    auto store = std::make_unique<Store>();
    if (store->connect(kMemory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK &&
        store->exec(kCreateTable) == SQLITE_OK && store->prepareWrites() == SQLITE_OK) {
        store_ = std::move(store);
    } else {
        store_.reset();  // the copy in memory still serves
    }
}

int Prefs::getInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void Prefs::setInt(std::string_view key, int value) {
    write(key, value);
}
void Prefs::setFloat(std::string_view key, float value) {
    write(key, value);
}
void Prefs::setString(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void Prefs::write(std::string_view key, Value value) {
    if (store_) {
        const int* i = std::get_if<int>(&value);
        const float* f = std::get_if<float>(&value);
        const Statement& s = i ? store_->setInt : f ? store_->setFloat : store_->setString;
        s.bindText(1, key);
        if (i) {
            sqlite3_bind_int(s.get(), 2, *i);
        } else if (f) {
            if (std::isnan(*f)) {
                sqlite3_bind_null(s.get(), 2);
            } else {
                sqlite3_bind_double(s.get(), 2, *f);
            }
        } else {
            s.bindText(2, std::get<std::string>(value));
        }
        const bool ok = s.run() == SQLITE_DONE;
        if (!ok || failing_) reportWrite(ok, "write " + inQuotes(key) + " to");
    }
    const auto it = values_.insert_or_assign(std::string(key), std::move(value)).first;
    if (onWrite) onWrite(key, shown(it->first));
}

bool Prefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::deleteKey(std::string_view key) {
    if (store_) {
        store_->remove.bindText(1, key);
        const bool ok = store_->remove.run() == SQLITE_DONE;
        if (!ok || failing_) reportWrite(ok, "delete " + inQuotes(key) + " from");
    }
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
    if (onWrite) onWrite(key, kDeletedShown);
}

void Prefs::deleteAll() {
    if (store_) reportWrite(store_->removeAll.run() == SQLITE_DONE, "clear");
    const std::vector<std::string> removed = keys();
    values_.clear();
    if (onWrite) {
        for (const std::string& key : removed) onWrite(key, kDeletedShown);
    }
}

void Prefs::reportWrite(bool ok, std::string_view what) {
    // One line when writes start failing (a full disk, a lost drive), one when they work again.
    if (ok && failing_) log_.log("Writing the save file " + inQuotes(path_) + " works again");
    if (!ok && !failing_) {
        log_.error("Could not " + std::string(what) + " the save file " + inQuotes(path_) + " (" +
                   store_->lastError() + "); the change holds only until the game quits");
    }
    failing_ = !ok;
}

void Prefs::save() {
    if (store_ && store_->onDisk) {
        sqlite3_wal_checkpoint_v2(store_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

std::vector<std::string> Prefs::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

PrefType Prefs::typeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return PrefType::None;
    if (std::holds_alternative<int>(it->second)) return PrefType::Int;
    if (std::holds_alternative<float>(it->second)) return PrefType::Float;
    return PrefType::String;
}

std::string Prefs::shown(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&it->second)) return showFloat(*f);
    return std::get<std::string>(it->second);
}

bool Prefs::onDisk() const {
    return store_ && store_->onDisk;
}

}  // namespace engine

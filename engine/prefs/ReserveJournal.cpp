#include "engine/prefs/ReserveJournal.h"

#include <sqlite3.h>

#include <algorithm>

namespace engine {

namespace {

constexpr sqlite3_int64 kHeaderBytes = 32;  // the journal's own header
constexpr sqlite3_int64 kFrameHeaderBytes = 24;  // before each page it holds

sqlite3_int64 pageSize(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        size = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return size;
}

void growTo(sqlite3_file& journal, sqlite3_int64 length) {
    sqlite3_int64 size = 0;
    if (journal.pMethods->xFileSize(&journal, &size) != SQLITE_OK) return;
    static const char zeros[4096] = {};
    // Zeros read as no journal at all, or as the end of it: a frame of them fails its checksum.
    for (sqlite3_int64 at = size; at < length; at += sizeof zeros) {
        const int n = static_cast<int>(std::min<sqlite3_int64>(sizeof zeros, length - at));
        if (journal.pMethods->xWrite(&journal, zeros, n, at) != SQLITE_OK) {
            // A disk with too little room keeps what it had: the save's own writes need it more.
            journal.pMethods->xTruncate(&journal, size);
            return;
        }
    }
}

}  // namespace

void reserveJournal(sqlite3* db, int busyTimeoutMs) {
    const sqlite3_int64 page = pageSize(db);
    if (page <= 0) return;
    // The write lock: no other game appends to the journal while its end is being moved. Not waited
    // for: when another game holds it, this one starts at once and its journal grows as it goes.
    sqlite3_busy_timeout(db, 0);
    const bool locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, busyTimeoutMs);
    if (!locked) return;
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
        journal->pMethods)
        growTo(*journal, kHeaderBytes + kJournalCommits * (kFrameHeaderBytes + page));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // nothing was changed in it
}

}  // namespace engine

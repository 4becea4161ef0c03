#pragma once

struct sqlite3;

namespace engine {

// Commits folded into the save file at a time: the write-ahead journal holds this many before it is
// written over from its start.
constexpr int kJournalCommits = 256;

// Lays down the write-ahead journal of an open save at its full length (kJournalCommits commits of one
// page each), so that later commits write over it rather than grow it. A commit that grows the file makes
// its sync also commit the file system's record of the new size; one written over old bytes syncs only
// itself. (The journal goes when the game closes the save, so the first commit after each opening writes
// out the room and its size once.) Only bytes past the journal's end are written, while the save is
// locked for writing, so nothing of any game's journal is touched. Does nothing when another game holds
// the lock (without waiting for it) and gives the room back when the disk has too little: the save works
// the same, only its journal grows as it goes. `busyTimeoutMs` is the connection's wait, put back after.
void reserveJournal(sqlite3* db, int busyTimeoutMs);

}  // namespace engine

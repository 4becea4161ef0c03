#pragma once

struct sqlite3;

namespace engine {

// Commits folded into the save file at a time: the write-ahead journal holds this many before it is
// written over from its start.
constexpr int kJournalCommits = 256;

// Lays down the write-ahead journal of an open save at its full length (kJournalCommits commits of one
// page each), so that no commit has to grow it. A commit that grows the file makes its sync also commit
// the file system's record of the new size; a commit written over old bytes syncs only itself. Only bytes
// past the journal's end are written, while the save is locked for writing, so nothing of any game's
// journal is touched. Does nothing when the save is busy or the disk refuses: the save works the same,
// only its first round of commits grows the file as it goes.
void reserveJournal(sqlite3* db);

}  // namespace engine

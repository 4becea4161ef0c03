/*
 * Puts a layer of callbacks between SQLite and its real file system, so that tests can make chosen
 * file operations fail. The constructor fills in two method tables and registers the layer as the
 * default; after that SQLite calls the functions here, which either return an injected error or
 * forward the call to the real layer. They share one global State, which holds the current fault
 * and the count of injected failures. Connections opened through the layer must be closed before
 * the FaultVfs is destroyed, because their files point into that State.
 */
#include "engine/prefs/FaultVfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <stdexcept>

namespace engine::testutil {
namespace {

constexpr const char* kName = "citygame-fault";

// SQLite calls the layer through C function pointers, so its state is one record the calls can reach; a
// FaultVfs owns it while alive.
struct State {
    sqlite3_vfs vfs{};
    // The layer that was the default at construction; whatever is not failed on purpose goes to
    // it.
    sqlite3_vfs* real = nullptr;
    sqlite3_io_methods methods{};
    Fault fault = Fault::None;
    int injected = 0;
};
// Null while no FaultVfs is alive, which is how the constructor detects a second one.
State* state = nullptr;

struct FaultFile {
    // Must stay the first member: SQLite passes around a sqlite3_file pointer, and the casts in
    // realOf and vfsOpen rely on both having the same address.
    sqlite3_file base;
    sqlite3_file* real;  // the real file's record, right after this one
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
const sqlite3_io_methods& real(sqlite3_file* f) { return *realOf(f)->pMethods; }
bool is(Fault fault) { return state->fault == fault; }
bool readOnlyPlace() { return is(Fault::ReadOnlyFolder) || is(Fault::ReadOnlyMount); }
// Counts the failure and hands the code back, so a callback can fail in a single return.
int injected(int rc) {
    ++state->injected;
    return rc;
}

int fileClose(sqlite3_file* f) { return real(f).xClose(realOf(f)); }

int fileRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (is(Fault::ReadError)) return injected(SQLITE_IOERR_READ);
    return real(f).xRead(realOf(f), out, amount, offset);
}

int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (is(Fault::DiskFull)) {
        sqlite3_int64 size = 0;
        // Overwriting existing bytes still works. In a file of 8192 bytes, 4096 bytes written at
        // 4096 end at 8192 and pass, while the same write at 8192 would end at 12288 and fails. A
        // size that cannot be read counts as full.
        if (real(f).xFileSize(realOf(f), &size) != SQLITE_OK || offset + amount > size) return injected(SQLITE_FULL);
    }
    return real(f).xWrite(realOf(f), data, amount, offset);
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f).xTruncate(realOf(f), size);
}

int fileSync(sqlite3_file* f, int flags) { return real(f).xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f).xFileSize(realOf(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f).xLock(realOf(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f).xUnlock(realOf(f), level); }
int fileReserved(sqlite3_file* f, int* out) { return real(f).xCheckReservedLock(realOf(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f).xFileControl(realOf(f), op, arg); }
int fileSector(sqlite3_file* f) { return real(f).xSectorSize(realOf(f)); }
int fileTraits(sqlite3_file* f) { return real(f).xDeviceCharacteristics(realOf(f)); }

int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A shared-memory index is a file beside the save: none can be made in a read-only place, and
    // making or growing one on a full disk fails.
    if (readOnlyPlace()) return injected(SQLITE_CANTOPEN);
    if (is(Fault::DiskFull) && extend) return injected(SQLITE_IOERR_SHMSIZE);
    return real(f).xShmMap(realOf(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return real(f).xShmLock(realOf(f), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { real(f).xShmBarrier(realOf(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return real(f).xShmUnmap(realOf(f), deleteFlag); }

bool fileExists(const char* path) {
    struct stat st {};
    return path && ::stat(path, &st) == 0;
}

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<FaultFile*>(f);
    // SQLite calls xClose after a failed open if this is set, so it must be null before any early
    // return.
    file->base.pMethods = nullptr;
    // SQLite allocates szOsFile bytes for a file, and the constructor made that large enough for
    // both records.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Temporary files have no name and pass this check; an existing file can still be opened.
    if (readOnlyPlace() && name && !fileExists(name)) return injected(SQLITE_CANTOPEN);
    if (is(Fault::ReadOnlyMount)) {
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE)) |
                SQLITE_OPEN_READONLY;
    }
    const int rc = state->real->xOpen(state->real, name, file->real, flags, outFlags);
    // Tied to the real file's methods, not to rc: if a failed open left something to close, xClose
    // must be able to reach it.
    if (file->real->pMethods) file->base.pMethods = &state->methods;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (readOnlyPlace()) return injected(SQLITE_IOERR_DELETE);
    return state->real->xDelete(state->real, name, syncDir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    const int rc = state->real->xAccess(state->real, name, flags, out);
    // Questions about existence keep their true answer; the one about write access becomes no. The
    // call itself succeeds, so it is not counted as a fault.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && readOnlyPlace()) *out = 0;
    return rc;
}

int vfsFullPath(sqlite3_vfs*, const char* name, int n, char* out) {
    return state->real->xFullPathname(state->real, name, n, out);
}
int vfsRandom(sqlite3_vfs*, int n, char* out) { return state->real->xRandomness(state->real, n, out); }
int vfsSleep(sqlite3_vfs*, int microseconds) { return state->real->xSleep(state->real, microseconds); }
int vfsTime(sqlite3_vfs*, sqlite3_int64* out) { return state->real->xCurrentTimeInt64(state->real, out); }
int vfsLastError(sqlite3_vfs*, int n, char* out) { return state->real->xGetLastError(state->real, n, out); }

}  // namespace

FaultVfs::FaultVfs(Fault fault) {
    if (state) throw std::logic_error("one FaultVfs at a time");
    sqlite3_initialize();
    state = new State;
    State& s = *state;
    s.fault = fault;
    // Looked up before registering this layer; afterwards the default would be this layer itself
    // and each forwarded call would recurse.
    s.real = sqlite3_vfs_find(nullptr);
    // Version 2 includes the shared-memory methods but not the memory-mapped fetches of version 3,
    // so SQLite reads pages through xRead, where ReadError can act.
    s.methods.iVersion = 2;
    s.methods.xClose = fileClose;
    s.methods.xRead = fileRead;
    s.methods.xWrite = fileWrite;
    s.methods.xTruncate = fileTruncate;
    s.methods.xSync = fileSync;
    s.methods.xFileSize = fileSize;
    s.methods.xLock = fileLock;
    s.methods.xUnlock = fileUnlock;
    s.methods.xCheckReservedLock = fileReserved;
    s.methods.xFileControl = fileControl;
    s.methods.xSectorSize = fileSector;
    s.methods.xDeviceCharacteristics = fileTraits;
    s.methods.xShmMap = shmMap;
    s.methods.xShmLock = shmLock;
    s.methods.xShmBarrier = shmBarrier;
    s.methods.xShmUnmap = shmUnmap;

    s.vfs.iVersion = 2;
    s.vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + s.real->szOsFile;
    s.vfs.mxPathname = s.real->mxPathname;
    s.vfs.zName = kName;
    s.vfs.xOpen = vfsOpen;
    s.vfs.xDelete = vfsDelete;
    s.vfs.xAccess = vfsAccess;
    s.vfs.xFullPathname = vfsFullPath;
    s.vfs.xRandomness = vfsRandom;
    s.vfs.xSleep = vfsSleep;
    s.vfs.xCurrentTimeInt64 = vfsTime;
    s.vfs.xGetLastError = vfsLastError;
    sqlite3_vfs_register(&s.vfs, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&state->vfs);
    // Registering the real layer again with 1 makes it the default once more. SQLite must have let
    // go of the State before it is deleted.
    sqlite3_vfs_register(state->real, 1);
    delete state;
    state = nullptr;
}

// Open files are affected from their next call on, but the read-only flags of ReadOnlyMount are
// applied when a file is opened. The count is not reset.
void FaultVfs::set(Fault fault) { state->fault = fault; }
int FaultVfs::faultsInjected() const { return state->injected; }

}  // namespace engine::testutil

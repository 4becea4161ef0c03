#pragma once

namespace engine::testutil {

// What the file system does to the save's database while a FaultVfs is alive.
enum class Fault {
    None,
    DiskFull,       // nothing may grow: writes past a file's end and a growing shared-memory index fail
    ReadError,      // every read of a file fails with an I/O error
    ReadOnlyFolder,  // files in the folder can be changed, but none can be made or removed there
    ReadOnlyMount,   // files open read-only, and none can be made or removed
};

// A file system layer over the real one that fails on purpose, the way SQLite's own tests make a full
// disk or a failing drive. While alive it is the default for every new connection; the real one is the
// default again after it.
class FaultVfs {
  public:
    explicit FaultVfs(Fault fault);
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    void set(Fault fault);
    int faultsInjected() const;  // how many calls failed on purpose so far
};

}  // namespace engine::testutil

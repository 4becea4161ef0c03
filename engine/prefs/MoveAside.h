#pragma once

#include <string>

namespace engine {

struct MovedAside {
    bool moved = false;
    std::string destination;  // where the file went, when moved
    std::string error;        // why it could not be moved, when not
};

// Renames the file (or folder) at path to "<path>.damaged", or "<path>.damaged.1", ".2" ... when that name
// is taken. Never replaces or deletes anything. The journal files beside a save ("-wal", "-shm",
// "-journal") follow it, so they are not applied to the new save made in its place.
MovedAside moveAside(const std::string& path);

}  // namespace engine

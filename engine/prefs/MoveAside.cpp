#include "engine/prefs/MoveAside.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr int kMaxAttempts = 1000;

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Renames without replacing an existing destination. Returns 0 or an errno value.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // The file system cannot refuse to replace: check first (the save's folder is ours alone).
    if (exists(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

MovedAside moveAside(const std::string& path) {
    MovedAside result;
    for (int n = 0; n < kMaxAttempts; ++n) {
        // Appended piece by piece: GCC 12 warns falsely about `"." + std::string` at -O3.
        std::string destination = path;
        destination.append(".damaged");
        if (n > 0) destination.append(".").append(std::to_string(n));
        if (exists(destination)) continue;
        const int err = renameNoReplace(path, destination);
        if (err == EEXIST) continue;
        if (err != 0) {
            result.error = std::strerror(err);
            return result;
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (exists(path + suffix)) renameNoReplace(path + suffix, destination + suffix);
        }
        result.moved = true;
        result.destination = std::move(destination);
        return result;
    }
    result.error = "every name for it up to \".damaged." + std::to_string(kMaxAttempts - 1) + "\" is taken";
    return result;
}

}  // namespace engine

/*
 * Looks at the file system and returns the first obstacle found as text. A link is resolved to its
 * target first, then the target's type and access rights are checked, and for read-write access
 * the target's folder comes last. An empty path skips every check.
 */
#include "app/PrefsPathCheck.h"

#include "engine/prefs/PrefsPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// Climbs to the nearest folder that exists and judges that one: for a/b/c with only a present, c
// and b give ENOENT and a is tested.
std::string FolderProblem(std::string folder) {
    struct stat info {};
    while (::stat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return "cannot reach folder " + folder + ": " + std::strerror(errno);
        }
        const std::string parent = FolderOf(folder);
        // A folder that is its own parent ends the climb, which would otherwise loop for ever.
        if (parent == folder) {
            return "folder " + folder + " does not exist";
        }
        folder = parent;
    }
    if (!S_ISDIR(info.st_mode)) {
        return folder + " is not a folder";
    }
    // Making an entry in a folder takes search permission as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "cannot write in folder " + folder + ": " + std::strerror(errno);
    }
    return {};
}
}  // namespace

std::string PrefsPathProblem(const std::string& path, PrefsAccess access) {
    const bool readOnly = access == PrefsAccess::ReadOnly;
    if (path.empty()) {
        return {};
    }
    if (path.back() == '/') {
        return "it names a folder, not a file";
    }
    struct stat info {};
    std::string target = path;
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // The store writes through a link to its target, in the target's folder.
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) {
            return std::string("it is a link to a missing file: ") + std::strerror(errno);
        }
        target = resolved;
        std::free(resolved);
    }
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            return "it is a folder";
        }
        if (!S_ISREG(info.st_mode)) {
            return "it is not a regular file";
        }
        if (readOnly) {
            if (::access(path.c_str(), R_OK) != 0) {
                return std::string("it cannot be read: ") + std::strerror(errno);
            }
            return {};
        }
        if (::access(path.c_str(), R_OK | W_OK) != 0) {
            return std::string("it cannot be read and written: ") + std::strerror(errno);
        }
    } else if (errno != ENOENT && errno != ENOTDIR) {
        // ENOENT and ENOTDIR go on: for a read-write check, FolderProblem then reports on the
        // folder part of the path.
        return std::string("cannot reach it: ") + std::strerror(errno);
    }
    if (readOnly) {
        return {};
    }
    return FolderProblem(FolderOf(target));
}

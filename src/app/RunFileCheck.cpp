/*
 * Sorts a path by the file type that stat reports, links followed, and gives each refused type its
 * own message. Both path checks share one null device test.
 */
#include "app/RunFileCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {
// Compares device numbers rather than names, so a link or another node for the same device matches
// too.
bool IsNullDevice(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           info.st_rdev == null.st_rdev;
}
}  // namespace

std::string RunFileProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Missing is for the caller to judge: a file to write is made, a file to read is missing.
        return errno == ENOENT ? std::string() : std::string("cannot reach it: ") + std::strerror(errno);
    }
    if (S_ISREG(info.st_mode) || IsNullDevice(info)) {
        return {};
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder";
    }
    if (S_ISFIFO(info.st_mode)) {
        return "it is a FIFO";
    }
    if (S_ISSOCK(info.st_mode)) {
        return "it is a socket";
    }
    // Character and block devices other than the null device end up here.
    return "it is a device, not a regular file";
}

bool IsNullDevice(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && IsNullDevice(info);
}

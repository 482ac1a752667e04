/*
 * Takes an exclusive flock without waiting, on a save itself or on a lock file beside it, and
 * hands the locked descriptor back inside an Attempt. Both entry points begin with an Attempt that
 * says Unavailable, so an early return reports failure unless a status was set. The caller has to
 * keep the returned lock, since the flock lasts with its descriptor.
 */
#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {
// LOCK_NB turns a lock held elsewhere into EWOULDBLOCK at once; a signal (EINTR) just means trying
// again. `error` is left alone on success.
FileLock::Status LockOrSay(int fd, const std::string& what, std::string& error) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            error = what + " is held";
            return FileLock::Status::HeldByOther;
        }
        error = "cannot lock " + what + ": " + std::strerror(errno);
        return FileLock::Status::Unavailable;
    }
    return FileLock::Status::Locked;
}
}  // namespace

FileLock::Attempt FileLock::TryAcquireFile(const std::string& filePath) {
    Attempt attempt;
    // O_NONBLOCK keeps the open from hanging on a FIFO with no writer. The type is then checked on
    // the descriptor, so the file checked is the file locked.
    UniqueFd fd(::open(filePath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        attempt.error = "no regular file " + filePath + " to lock";
        return attempt;
    }
    attempt.status = LockOrSay(fd.Get(), "the file " + filePath, attempt.error);
    if (attempt.status == Status::Locked) {
        attempt.lock = FileLock(std::move(fd));
    }
    return attempt;
}

FileLock::Attempt FileLock::TryAcquire(const std::string& lockPath) {
    Attempt attempt;
    int raw = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (raw < 0 && (errno == EACCES || errno == EROFS)) {
        // A read-only folder where the lock file already exists: flock works on a read-only fd.
        raw = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (raw < 0) {
        const int why = errno;
        // ENOENT despite O_CREAT means a folder on the path is missing. A link at the name gives
        // ELOOP through O_NOFOLLOW, so this stays false.
        attempt.readOnlyPlace = why == EACCES || why == EROFS || why == ENOENT || why == ENOTDIR;
        attempt.error = "cannot open lock file " + lockPath + ": " + std::strerror(why);
        return attempt;
    }
    UniqueFd fd(raw);
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            attempt.status = Status::HeldByOther;
            attempt.error = "lock file " + lockPath + " is held";
        } else {
            attempt.error = "cannot lock " + lockPath + ": " + std::strerror(errno);
        }
        return attempt;
    }
    attempt.lock = FileLock(std::move(fd));
    attempt.status = Status::Locked;
    return attempt;
}

/*
 * Turns a lock path into an Attempt without waiting: the file is opened, its descriptor goes into
 * a UniqueFd, and a non-blocking flock decides between a held lock and an error text.
 */
#include "platform/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

FileLock::Attempt FileLock::TryAcquire(const std::string& lockPath) {
    Attempt attempt;
    int raw = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (raw < 0 && (errno == EACCES || errno == EROFS)) {
        // A read-only folder where the lock file already exists: flock works on a read-only fd.
        raw = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (raw < 0) {
        attempt.error = "cannot open lock file " + lockPath + ": " + std::strerror(errno);
        return attempt;
    }
    UniqueFd fd(raw);
    // EINTR means a signal cut the call short, so it is tried again; any other failure ends the
    // attempt.
    while (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            attempt.status = Status::HeldByOther;
            attempt.error = "lock file " + lockPath + " is held";
        } else {
            // The status stays at its default, Unavailable, which tells this failure from
            // HeldByOther.
            attempt.error = "cannot lock " + lockPath + ": " + std::strerror(errno);
        }
        return attempt;
    }
    attempt.lock = FileLock(std::move(fd));
    attempt.status = Status::Locked;
    return attempt;
}

#pragma once

#include <string>

#include "platform/prefs/UniqueFd.h"

// An exclusive flock() on a lock file, held while the object lives. The kernel drops it when
// the process dies, however it dies, so a crash never leaves a lock that blocks the next run.
// flock locks belong to the open file, so two stores on one file in the same process exclude
// each other too.
class FileLock {
public:
    enum class Status { Locked, HeldByOther, Unavailable };

    struct Attempt;
    static Attempt TryAcquire(const std::string& lockPath);

    FileLock() = default;
    bool IsHeld() const { return fd.IsOpen(); }

private:
    explicit FileLock(UniqueFd fd) : fd(std::move(fd)) {}
    UniqueFd fd;
};

struct FileLock::Attempt {
    FileLock lock;
    Status status = Status::Unavailable;
    std::string error;  // for HeldByOther and Unavailable
};

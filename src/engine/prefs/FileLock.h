#pragma once

#include <string>

#include "engine/prefs/UniqueFd.h"

// An exclusive flock() on a lock file, held while the object lives. The kernel drops it when
// the process dies, however it dies, so a crash never leaves a lock that blocks the next run.
// flock locks belong to the open file, so two stores on one file in the same process exclude
// each other too.
class FileLock {
public:
    enum class Status { Locked, HeldByOther, Unavailable };

    struct Attempt;
    // A lock file beside the save, made if missing: guards the save's name, also while there
    // is no save yet.
    static Attempt TryAcquire(const std::string& lockPath);
    // The save file itself, by what it is rather than by its name, so every name of one file (a
    // hard link) shares the lock. Not made: a missing or non-regular file is Unavailable.
    static Attempt TryAcquireFile(const std::string& filePath);
    // Takes over `fd`, on which this process already holds an exclusive flock (a new save
    // about to replace the old one).
    static FileLock Adopt(UniqueFd fd) { return FileLock(std::move(fd)); }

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
    // Unavailable only: the lock file cannot be made because its folder takes no new files
    // (read-only, or missing). Nothing can be saved there either, so nothing can be lost; any
    // other failure (the name is a folder, a link, the file system refuses locks) is unsafe.
    bool readOnlyPlace = false;
};

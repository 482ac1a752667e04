#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/FileLock.h"
#include "engine/prefs/PrefsContent.h"

struct PrefsOpenResult;

// How a store is opened. ReadOnly is for looking only (`prefs show`, `prefs get`): it makes no
// folder, never moves a file aside and never writes; a save it cannot read is reported instead.
enum class PrefsAccess { ReadWrite, ReadOnly };

// The preferences store: int and float values under string keys, saved in one small JSON file
// (see PrefsJson.h for its form).
//
// - Every change is on disk before the call returns, written crash-safely (AtomicFile.h).
// - If the disk refuses a write, the value still changes in memory so the game goes on; the
//   failure is logged once as an error, and again only after a later write has succeeded.
//   The next successful write saves everything, the earlier changes included.
// - One process at a time: Open takes a flock on "<path>.lock" for the store's life (a lock that
//   cannot be taken, unless the folder takes no new files at all, refuses the store), and one
//   on the save file itself, which follows the save to each new file written, so two names of
//   one file (a hard link) exclude each other too. A save's rewrite gives it a new file: a hard
//   link made by hand then keeps the old content under its other name.
// - A symbolic link to a save is followed once, at Open: the target is read, locked ("<target>.lock")
//   and replaced in its own folder, so the link stays a link and keeps pointing at the save.
//   A link to nothing is refused.
// - A missing file is a new install. A damaged save of this game (PrefsRejection::DamagedSave:
//   cut off, bad JSON, wrong shape) is moved aside to "<path>.corrupt-<unix time>" with a
//   warning naming both paths, and the store starts empty. A file that is not a save of this
//   game (another program's, or over 1 MiB) and a save of a newer version are refused and left
//   as they are, by every kind of open. Anything that is not a regular file (a folder, a device,
//   a FIFO, a link to one of them), and a file that cannot be opened or read, is never moved:
//   Open refuses it and leaves it as it is. A save with some unusable keys keeps the others:
//   the dropped ones are named in one warning each, the file as it was is copied (not moved)
//   to "<path>.corrupt-<unix time>" and the save is rewritten without them (PrefsJson.h).
// - A key holds one value of one type; setting the other type replaces it, and reading it as
//   the other type gives the caller's default.
// - Keys must be valid UTF-8 (anything else cannot be written to JSON); control characters
//   are fine. Floats must be finite: JSON cannot hold NaN or infinity, and a NaN balance would
//   stick forever. Both refusals are logged as errors and change nothing.
class PrefsStore {
public:
    // In memory only: no file, no lock. For tests and runs that want no save.
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (or, on first use, prepares) the store at `path`, creating its folder with mode 0700.
    // Fails when another process holds the store, or when what stands at `path` is not a file
    // the store may use (above); the error names the file. `onceLocked` runs after the lock is
    // held and before the file is read: a run opens its log there, so a refused second copy
    // never touches the log; an error text it returns fails the open (status Unusable).
    static PrefsOpenResult Open(const std::string& path, PrefsAccess access = PrefsAccess::ReadWrite,
                                const std::function<std::string()>& onceLocked = {});

    // Empty for an in-memory store.
    const std::string& Path() const { return path; }

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::optional<PrefValue> Find(const std::string& key) const;
    // Every key with its type and value, sorted by key.
    std::vector<PrefEntry> Entries() const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // True when the file holds every change made so far (always true in memory).
    bool IsSaved() const { return !unsaved; }

private:
    // Empty when the store holds the file's content; otherwise why the file was refused.
    std::string Load();
    void KeepTheRest(const std::string& original, const std::vector<std::string>& dropped);
    void Store(const std::string& key, const PrefValue& value);
    void Save();

    std::string path;      // as given; messages name it
    std::string filePath;  // what is read and replaced: a linked save's target, resolved at open
    PrefsAccess access = PrefsAccess::ReadWrite;
    FileLock lock;      // "<filePath>.lock": the name, also before there is a file
    FileLock fileLock;  // the save file itself: every name of it (hard links)
    PrefsContent content;
    bool unsaved = false;
    bool failureReported = false;
};

enum class PrefsOpenStatus { Opened, InUse, Unusable };

struct PrefsOpenResult {
    std::unique_ptr<PrefsStore> store;  // null when the store could not be opened
    PrefsOpenStatus status = PrefsOpenStatus::Opened;
    std::string error;
};

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/FileLock.h"
#include "platform/prefs/PrefsContent.h"

struct PrefsOpenResult;

// The preferences store: int and float values under string keys, saved in one small JSON file
// (see PrefsJson.h for its form).
//
// - Every change is on disk before the call returns, written crash-safely (AtomicFile.h).
// - If the disk refuses a write, the value still changes in memory so the game goes on; the
//   failure is logged once as an error, and again only after a later write has succeeded.
//   The next successful write saves everything, the earlier changes included.
// - One process at a time: Open takes a flock on "<path>.lock" for the store's life.
// - A missing file is a new install. An unreadable one is moved aside to
//   "<path>.corrupt-<unix time>" with a warning naming both paths, and the store starts empty.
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
    // Fails only when another process holds the store; the error names the file.
    static PrefsOpenResult Open(const std::string& path);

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
    void Load();
    void Store(const std::string& key, const PrefValue& value);
    void Save();

    std::string path;
    FileLock lock;
    PrefsContent content;
    bool unsaved = false;
    bool failureReported = false;
};

struct PrefsOpenResult {
    std::unique_ptr<PrefsStore> store;  // null when the store could not be opened
    std::string error;
};

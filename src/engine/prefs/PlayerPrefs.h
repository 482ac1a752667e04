#pragma once

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

// The preferences store as the game calls it. Everything runs on the main thread.
// The game's store is installed once at start-up (the file the command line names); until then,
// and whenever none is installed, calls go to a private in-memory store, so unit tests of game
// code need no file.
namespace PlayerPrefs {
bool HasKey(const std::string& key);
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);
void DeleteAll();
// Kept for callers that save at checkpoints: every change is already on disk when the call
// that made it returns, so this does nothing.
void Save();

// Installs `store` (not owned; it must outlive its use), or the private in-memory store for
// null. Returns the store that was installed before, null meaning the private one.
PrefsStore* Use(PrefsStore* store);
// The store calls go to now.
PrefsStore& Current();
}  // namespace PlayerPrefs

// Installs a store for a scope and puts the previous one back after it. The default
// constructor installs a fresh, empty in-memory store of its own: a clean slate for a test.
class ScopedPlayerPrefs {
public:
    ScopedPlayerPrefs();
    explicit ScopedPlayerPrefs(PrefsStore& store);
    ~ScopedPlayerPrefs();
    ScopedPlayerPrefs(const ScopedPlayerPrefs&) = delete;
    ScopedPlayerPrefs& operator=(const ScopedPlayerPrefs&) = delete;

private:
    std::unique_ptr<PrefsStore> owned;
    PrefsStore* previous = nullptr;
};

/*
 * Forwards each preference call to whichever store is current: the installed one, or a fallback
 * built on first use. ScopedPlayerPrefs swaps a store in and its destructor puts the previous one
 * back.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace {
// Not owned: a store must stay alive while it is installed here.
PrefsStore* installed = nullptr;

PrefsStore& Fallback() {
    static PrefsStore store;
    return store;
}
}  // namespace

namespace PlayerPrefs {
PrefsStore& Current() { return installed != nullptr ? *installed : Fallback(); }

// Null is a valid argument and result: it selects the fallback.
PrefsStore* Use(PrefsStore* store) {
    PrefsStore* const before = installed;
    installed = store;
    return before;
}

bool HasKey(const std::string& key) { return Current().HasKey(key); }
int GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float GetFloat(const std::string& key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void DeleteAll() { Current().DeleteAll(); }
void Save() {}
}  // namespace PlayerPrefs

ScopedPlayerPrefs::ScopedPlayerPrefs() : owned(std::make_unique<PrefsStore>()) {
    previous = PlayerPrefs::Use(owned.get());
}

ScopedPlayerPrefs::ScopedPlayerPrefs(PrefsStore& store) { previous = PlayerPrefs::Use(&store); }

// Scopes must end in reverse order: with A, then B, ending B restores A.
ScopedPlayerPrefs::~ScopedPlayerPrefs() { PlayerPrefs::Use(previous); }

#pragma once

#include <string>

// Where a player's data lives on this desktop, following the XDG base-directory rules:
// $XDG_DATA_HOME/homestead when XDG_DATA_HOME is set to an absolute path, else
// $HOME/.local/share/homestead (the password database's home when HOME is unset).
// Empty when no home can be found at all; callers then run without a file.
std::string DefaultDataFolder();

// DefaultDataFolder() + "/prefs.json", or empty.
std::string DefaultPrefsPath();

// Creates `folder` and any missing parents with mode 0700 (folders that exist are left as they
// are). Returns an error text, empty on success.
std::string CreatePrivateFolders(const std::string& folder);

// The folder part of a file path: "a/b/c.json" -> "a/b", "c.json" -> ".".
std::string FolderOf(const std::string& path);

#pragma once

#include <string>

#include "engine/prefs/PrefsStore.h"

// Why the preferences store at `path` could not serve a game run, or empty when it can: the file,
// if it exists, must be a regular file we can read and write, and its folder (or the nearest
// folder that exists, where the missing ones will be made) must take new files. Checked before
// the store is opened, which would otherwise carry on without saving. Only looking (ReadOnly:
// `prefs show`, `prefs get`) needs a file that can be read, or nothing at all. Links are
// followed: a link to a folder or a device is refused like the folder or the device. The game
// and the store commands run the same check. Touches nothing.
std::string PrefsPathProblem(const std::string& path, PrefsAccess access = PrefsAccess::ReadWrite);

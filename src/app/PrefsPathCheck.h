#pragma once

#include <string>

// Why the preferences store at `path` could not serve a game run, or empty when it can: the file,
// if it exists, must be a regular file we can read and write, and its folder (or the nearest
// folder that exists, where the missing ones will be made) must take new files. Checked before
// the store is opened, which would otherwise carry on without saving, or move a folder standing
// at the path aside as if it were a corrupt save. Touches nothing.
std::string PrefsPathProblem(const std::string& path);

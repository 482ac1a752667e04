#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/UniqueFd.h"

// Replaces the file at `path` with `content` so that a crash or power cut at any moment leaves
// either the old file or the new one, never a mix and never a zero-length file: write to
// `tmpPath` (same folder), fsync it, rename it over `path`, fsync the folder. On failure the
// temp file is removed and `path` is untouched. New files get mode 0600.
// Returns an error text, empty on success.
// With `locked`, the new file is flocked (exclusive) before it takes the save's name, and its
// open descriptor is handed over through `locked` on success: the lock on the save itself moves
// to the new file with no moment in which the name stands unlocked.
std::string ReplaceFileAtomically(const std::string& path, const std::string& tmpPath, std::string_view content,
                                  UniqueFd* locked = nullptr);

// Renames `path` to "<path><suffix>", or "<path><suffix>-2", "-3"... if that name is taken, so
// an earlier moved-aside file is never overwritten. On failure `newPath` is empty, `error`
// says why and nothing moved.
struct MoveAsideResult {
    std::string newPath;
    std::string error;
};
MoveAsideResult MoveAside(const std::string& path, const std::string& suffix);

// Writes `content` as a new file "<path><suffix>" (or "-2", "-3"... if taken; never over an
// existing file), crash-safely, mode 0600, and leaves `path` alone. For keeping a copy of a
// save as it was before it is rewritten without its unusable parts.
MoveAsideResult CopyAside(const std::string& path, const std::string& suffix, std::string_view content);

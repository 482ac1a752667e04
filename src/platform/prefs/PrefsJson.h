#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsContent.h"

// The save file's text form:
//   {"version": 1, "ints": {"currentLevel": 3}, "floats": {"Money": 157.5}}
// Reading is strict about what it keeps and lenient only where nothing can be lost:
// - the top level must be an object with "version": 1 (an integer);
// - "ints" and "floats" are optional objects; a missing one is empty;
// - an int is a JSON integer within 32-bit signed range; a float is any JSON number whose
//   value rounds to a finite 32-bit float (JSON itself has no NaN or infinity);
// - a key may appear in only one of the two sections;
// - keys are any UTF-8 text, control characters included (JSON escapes them, so they can
//   never break the file); text that is not UTF-8 is rejected by the JSON reader;
// - other top-level members are kept and written back unchanged;
// - nesting deeper than a save file can need, and files over 16 MiB, are rejected before
//   parsing so hostile files cannot exhaust the stack or the memory.
// Anything else makes the whole file unreadable: the caller moves it aside.

inline constexpr int PrefsFormatVersion = 1;

struct PrefsParseResult {
    std::optional<PrefsContent> content;
    std::string error;  // why the text was rejected; empty when content is set
};

PrefsParseResult ParsePrefsJson(std::string_view text);

// The file text for `content`. Floats are written as the shortest decimal that reads back to
// the same 32-bit float (bit for bit, -0 included), so a hand-edited file stays readable.
std::string PrefsJsonText(const PrefsContent& content);

// Whether a key can be written to the file (it is valid UTF-8).
bool IsStorableKey(std::string_view key);

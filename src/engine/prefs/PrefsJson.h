#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsContent.h"

// The save file's text form:
//   {"version": 1, "ints": {"currentLevel": 3}, "floats": {"Money": 157.5}}
// Reading is strict about what it keeps and lenient only where nothing can be lost:
// - the top level must be an object with "version": 1 (an integer);
// - "ints" and "floats" are optional objects; a missing one is empty;
// - an int is a JSON integer within 32-bit signed range, or a whole number written as a float
//   (1.0, 3e2) within that range; a float is any JSON number whose value rounds to a finite
//   32-bit float (JSON itself has no NaN or infinity);
// - one unusable value does not cost the rest: a key whose value is not one of the above, or a
//   key found in both sections, is dropped and named in `dropped`, and every other key is kept;
// - a key written twice in one object keeps its last value (as JSON readers do) and is named in
//   `dropped` too, for a warning;
// - keys are any UTF-8 text, control characters included (JSON escapes them, so they can
//   never break the file); text that is not UTF-8 is rejected by the JSON reader;
// - other top-level members are kept and written back unchanged;
// - nesting deeper than a save file can need is rejected before
//   parsing so hostile files cannot exhaust the stack or the memory; files over 1 MiB are not
//   saves at all (PrefsRejection below).
// Anything else makes the whole file unreadable: the caller moves it aside. Texts from the file
// that go into `error` or `dropped` are escaped and cut, so they are safe to print.

// Contract: docs/CONTRACT.md (the save file).
inline constexpr int PrefsFormatVersion = 1;
// A save holds a few dozen numbers, a few KiB at most; a file far larger is something else.
inline constexpr size_t MaxSaveBytes = 1024u * 1024u;

// What a rejected text is, which decides what may be done with the file (docs/RELIABILITY.md):
// - DamagedSave: it starts as this game's saves start: after white space (and maybe a UTF-8
//   byte-order mark, an editor's), "{" and then either nothing more, "}", or a first member
//   named "floats", "ints" or "version" (the writer puts these first, in that order), or the
//   beginning of one of those names where the text is cut off; or it holds nothing but white
//   space (a write lost in a crash). Such a file may be moved aside and replaced.
// - NotASave: anything else (another program's JSON, a text, a picture, a video), or more than
//   MaxSaveBytes: it is refused and left exactly as it is.
// - NewerSave: an object with an integer "version" above PrefsFormatVersion: a save of a later
//   build, which this one must neither read nor replace.
enum class PrefsRejection { None, DamagedSave, NotASave, NewerSave };

struct PrefsParseResult {
    std::optional<PrefsContent> content;
    std::string error;  // why the text was rejected; empty when content is set
    PrefsRejection rejection = PrefsRejection::None;
    // With content: what was left out or chose between, one line each, naming the key:
    // "int \"currentLevel\" is \"3\", not a 32-bit integer; dropped".
    std::vector<std::string> dropped;
};

PrefsParseResult ParsePrefsJson(std::string_view text);

// The file text for `content`. Floats are written as the shortest decimal that reads back to
// the same 32-bit float (bit for bit, -0 included), so a hand-edited file stays readable.
std::string PrefsJsonText(const PrefsContent& content);

// Whether a key can be written to the file (it is valid UTF-8).
bool IsStorableKey(std::string_view key);

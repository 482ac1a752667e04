#pragma once

#include <string>

// Why a file a run reads or writes (the log, the sound file, the recording, the input script, the
// soundfont) cannot be used; empty when it can. Only a regular file, or a name not taken yet, will
// do: a folder cannot be written, and opening a FIFO or a device would wait for ever or feed the
// run from a terminal or a disk. /dev/null, the one device that means "nothing", is fine.
// Checked with stat only: nothing is opened, made or emptied.
std::string RunFileProblem(const std::string& path);

// Whether `path` is /dev/null (under any name): writing there clashes with nothing.
bool IsNullDevice(const std::string& path);

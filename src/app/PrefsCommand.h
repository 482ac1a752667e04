#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// `homestead prefs ...`: reads and edits the preferences store outside the game.
// `args` are the words after "prefs" (e.g. {"set-int", "currentLevel", "3"}); `prefsPath` is the
// store file, empty for the default one. Results go to `out`, problems to `err`; the developer
// resets also write their warnings to the debug log, as they do in the game.
// Exit status: 0 done; 1 `get` of an absent key, the store is in use by another process, or a
// change could not be saved; 2 bad usage, unknown command, bad key or bad number, or a store
// path that is not a usable regular file (the store is not touched). `show` and `get` only look:
// a save they cannot read is reported (status 2) and left where it is.
// `onceLocked` runs once the store is locked, before it is read (the command line opens its log
// there); an error text it returns ends the command with status 2.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& prefsPath, std::ostream& out,
                    std::ostream& err, const std::function<std::string()>& onceLocked = {});

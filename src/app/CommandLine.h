#pragma once

#include "app/RunOptions.h"

#include <string>
#include <vector>

// The command line read into what to do. Only the words are checked here (flags, numbers, which
// options go together); what needs the game or the disk (the scene name, the script file, the
// store) is checked by the app before anything starts.
struct CommandLine {
    enum class Action { Run, Prefs, Help, Version, Error };
    Action action = Action::Run;
    RunOptions run;               // for Run: the options as given, defaults not yet applied
    std::string sceneText;        // --scene as given, empty when absent
    std::vector<std::string> prefsArgs;  // for Prefs: the words after "prefs"
    std::string text;             // Help and Version: what to print; Error: the one-line problem
};

// Contract: docs/CONTRACT.md (option names).
CommandLine ParseCommandLine(int argc, const char* const* argv);

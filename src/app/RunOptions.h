#pragma once

#include "engine/replay/InputScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A game run as the command line asked for it, checked and with every default filled in
// (docs/COMMAND_LINE.md). Plain data: the headless runner and the window runner read it.
struct RunOptions {
    bool headless = false;
    std::string startScene = "Menu";  // a scene name of the build order, resolved from NAME|INDEX
    int startSceneIndex = -1;         // its build index
    std::uint64_t seed = 1;           // --seed, else 1 headless and a fresh one in the window
    bool seedGiven = false;
    std::string prefsPath;            // --prefs, else the default store; empty: in memory, no file
    std::string logPath;              // --log (JSON Lines); empty: none
    std::string inputPath;            // --input; empty: none
    std::vector<ScriptedInput> inputEvents;  // the parsed --input script
    bool autoplay = false;
    std::optional<int> levels;          // --levels N, N >= 1
    std::optional<double> maxSeconds;   // --max-seconds; headless runs always get a limit (DefaultMaxSeconds)
    std::string screenshotPath;         // --screenshot; empty: none
    double screenshotAt = 0.0;          // --at, seconds of run time
    std::string recordPath;             // --record (window only); empty: none
    bool dev = false;                   // --dev
    bool verbose = false;               // --verbose: info messages on stderr too
    std::string audioOutPath;           // --audio-out: the run's mix as a WAV file; empty: none
    bool mute = false;                  // --mute: no sound at all this run
    bool frameStats = false;            // the page's stats=1: frame times on the console every 5 s
};

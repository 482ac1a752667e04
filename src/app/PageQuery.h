#pragma once

#include <string>
#include <string_view>
#include <vector>

// The options of the page's address (?scene=NAME&seed=N&autoplay=1&levels=N&mute=1&log=1&stats=1)
// turned into the command line they stand for, so the browser's run is the one the same options
// give on the desktop. What the address gets wrong never stops the page: each unknown option or
// bad value is left out with one warning.
struct PageQuery {
    std::vector<std::string> arguments;  // for ParseCommandLine, after the program's name
    bool consoleLog = false;             // log=1: every log entry on the console, as --log writes it
    bool frameStats = false;             // stats=1: the frame times every 5 s (FrameTimeReport)
    std::vector<std::string> warnings;
};

// `search` is location.search ("?a=1&b=2", the "?" optional); `sceneNames` the build order's
// scenes (scene= takes a name or an index, as --scene does).
PageQuery DecodePageQuery(std::string_view search, const std::vector<std::string>& sceneNames);

/*
 * Feeds address query strings to DecodePageQuery and compares the command line arguments, the two
 * switches and the number of warnings that come out. The decoded arguments then go through
 * ParseCommandLine, so the two parsers are held to agree: what the decoder lets through must be
 * something the command line accepts. A bad option costs a warning and is dropped, while the good
 * ones beside it still count.
 */
#include "app/PageQuery.h"

#include "app/CommandLine.h"
#include "TableCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::vector<std::string> Scenes{"WoodCut", "SheepShave", "DropIt", "GrowIt", "Menu"};

struct QueryCase : TableCase {
    const char* search;
    std::vector<std::string> arguments;
    bool consoleLog;
    bool frameStats;
    size_t warnings;
};

class PageQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PageQueryTest, DecodesWhatTheCommandLineWouldSay) {
    const QueryCase& c = GetParam();
    const PageQuery query = DecodePageQuery(c.search, Scenes);
    EXPECT_EQ(query.arguments, c.arguments);
    EXPECT_EQ(query.consoleLog, c.consoleLog);
    EXPECT_EQ(query.frameStats, c.frameStats);
    // Compares the count only, and prints the first warning on a mismatch; front() must not be
    // called on an empty list, hence the check.
    ASSERT_EQ(query.warnings.size(), c.warnings) << (query.warnings.empty() ? "" : query.warnings.front());
    for (const std::string& w : query.warnings) {
        EXPECT_EQ(w.rfind("address: ", 0), 0u) << w;
    }
    // Whatever the address held, the command line it becomes is one the game runs.
    std::vector<const char*> argv{"homestead"};
    for (const std::string& a : query.arguments) {
        // The pointers borrow from query.arguments, which must stay unchanged until parsing is
        // done.
        argv.push_back(a.c_str());
    }
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.action, CommandLine::Action::Run) << line.text;
}

// The inner braces fill the TableCase base, the rest follows the field order of QueryCase. Scenes
// has five names, so index 4 is the last valid one and 5 is refused. The largest seed is 2^64 - 1,
// and one more is refused rather than wrapped. "1%20--headless" decodes to a single value with a
// space in it, which is no number, so no second argument can come of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageQueryTest,
    ::testing::Values(
        QueryCase{{"empty"}, "", {}, false, false, 0},
        QueryCase{{"only the question mark"}, "?", {}, false, false, 0},
        QueryCase{{"every option"}, "?scene=WoodCut&seed=7&autoplay=1&levels=3&mute=1&log=1&stats=1",
                  {"--scene", "WoodCut", "--seed", "7", "--autoplay", "--levels", "3", "--mute"}, true, true, 0},
        QueryCase{{"scene by index"}, "?scene=2", {"--scene", "2"}, false, false, 0},
        QueryCase{{"escaped name and empty pairs"}, "?&scene=%47rowIt&&", {"--scene", "GrowIt"}, false, false, 0},
        QueryCase{{"switches off"}, "?autoplay=0&mute=0&log=0", {}, false, false, 0},
        QueryCase{{"largest seed"}, "?seed=18446744073709551615", {"--seed", "18446744073709551615"}, false, false, 0},
        QueryCase{{"unknown scene"}, "?scene=Tetris&seed=2", {"--seed", "2"}, false, false, 1},
        QueryCase{{"scene index past the end"}, "?scene=5", {}, false, false, 1},
        QueryCase{{"scene name in the wrong case"}, "?scene=woodcut", {}, false, false, 1},
        QueryCase{{"seed not a number"}, "?seed=abc&autoplay=1", {"--autoplay"}, false, false, 1},
        QueryCase{{"seed negative"}, "?seed=-1", {}, false, false, 1},
        QueryCase{{"seed too large"}, "?seed=18446744073709551616", {}, false, false, 1},
        QueryCase{{"levels zero"}, "?levels=0", {}, false, false, 1},
        QueryCase{{"levels a fraction"}, "?levels=1.5", {}, false, false, 1},
        QueryCase{{"switch neither 1 nor 0"}, "?autoplay=yes&stats=2", {}, false, false, 2},
        QueryCase{{"no value"}, "?autoplay&seed=", {}, false, false, 2},
        QueryCase{{"unknown options"}, "?fps=60&prefs=/etc/passwd&scene=Menu", {"--scene", "Menu"}, false, false, 2},
        QueryCase{{"a flag smuggled in a value"}, "?seed=1%20--headless", {}, false, false, 1},
        QueryCase{{"broken escape"}, "?scene=%4", {}, false, false, 1},
        QueryCase{{"later value wins"}, "?seed=1&seed=2", {"--seed", "2"}, false, false, 0}),
    CaseNames());
}  // namespace

#include "LevelLine.h"
#include "app/HomesteadProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What a user, a script or a damaged disk can hand the `homestead` command, through the binary
// itself: each is either refused before anything is touched, with one line naming the problem,
// or survived with a warning, and the player's data is never lost.
namespace {
const char* const SaveText = R"({"version": 1, "ints": {"currentLevel": 3}, "floats": {"Money": 157.5}})";
const char* const LogText = "an earlier run's log\n";
const std::string SceneList =
    "the scenes are WoodCut (0), SheepShave (1), DropIt (2), GrowIt (3), Menu (4)";

class BadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Root().empty());
        std::filesystem::create_directory(folder.Path("save"));
    }

    ProcessRun Run(const std::vector<std::string>& args) { return RunHomesteadBinary(folder, args); }

    // A refusal: status 2, one line on stderr naming the problem, nothing on stdout, and the
    // save and an earlier log exactly as they were, with nothing added next to the save.
    void ExpectRefused(const std::vector<std::string>& extra, const std::string& problem, const std::string& context) {
        WriteWholeFile(prefsPath, SaveText);
        WriteWholeFile(logPath, LogText);
        std::vector<std::string> args = {"--headless", "--max-seconds", "1", "--prefs", prefsPath, "--log", logPath};
        args.insert(args.end(), extra.begin(), extra.end());
        const ProcessRun run = Run(args);
        EXPECT_EQ(run.status, 2) << context << "\n" << run.err;
        EXPECT_EQ(run.out, "") << context;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << context << "\n" << run.err;
        EXPECT_EQ(run.err, "homestead: " + problem + "\n") << context;
        EXPECT_EQ(ReadWholeFile(prefsPath), SaveText) << context;
        EXPECT_EQ(folder.Names(folder.Path("save")), std::set<std::string>{"prefs.json"}) << context;
        EXPECT_EQ(ReadWholeFile(logPath), LogText) << context;
    }

    PrefsTestFolder folder;
    const std::string prefsPath = folder.Path("save/prefs.json");
    const std::string logPath = folder.Path("run.jsonl");
};
}  // namespace

// Names are matched exactly (no case folding, no trimming), an index is plain decimal digits
// within the build order, and an empty name is no scene either (not a quiet start of the menu).
// The refusal lists what there is.
TEST_F(BadInputTest, UnknownScenesAreRefusedWithTheListOfScenes) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const auto unknown = [](const std::string& name) { return "--scene: unknown scene '" + name + "'; " + SceneList; };
    const auto noIndex = [](const std::string& index) {
        return "--scene: no scene with build index " + index + "; " + SceneList;
    };
    const std::vector<Case> cases = {
        {{"--scene", "woodcut"}, unknown("woodcut")},
        {{"--scene", " WoodCut"}, unknown(" WoodCut")},
        {{"--scene", "WoodCut\t"}, unknown("WoodCut\\x09")},
        {{"--scene", "Wood\x1b[2J\nCut"}, unknown("Wood\\x1b[2J\\x0aCut")},
        {{"--scene", "Wood Cut"}, unknown("Wood Cut")},
        {{"--scene", "-1"}, unknown("-1")},
        {{"--scene", "+1"}, unknown("+1")},
        {{"--scene", "1.0"}, unknown("1.0")},
        {{"--scene", "0x1"}, unknown("0x1")},
        {{"--scene", "5"}, noIndex("5")},
        {{"--scene", "4294967296"}, noIndex("4294967296")},
        {{"--scene", "99999999999999999999999"}, noIndex("99999999999999999999999")},
        {{"--scene", ""}, "--scene: the value is empty (see homestead --help)"},
        {{"--scene="}, "--scene: 1 required NAME|INDEX missing (see homestead --help)"},
    };
    for (const Case& c : cases) {
        ExpectRefused(c.args, c.problem, c.args.back());
    }
}

// The parser's own table (tests/engine/input) covers every message; here the whole command
// refuses such a script before it opens the save or the log, naming the file and the line.
TEST_F(BadInputTest, BrokenInputScriptsAreRefusedBeforeTheGameStarts) {
    struct Case {
        const char* name;
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"bad time", "0.5 pointer down 540 960\nsoon pointer up\n", "input script line 2: bad time 'soon'"},
        {"NaN time", "nan key down A\n", "input script line 1: time 'nan' is not a finite number"},
        {"infinite time", "# late\n1e999 key down A\n", "input script line 2: time '1e999' is not a finite number"},
        {"negative time", "-0.5 pointer up\n", "input script line 1: time '-0.5' is negative"},
        {"time going back", "2 key down A\n1 key up A\n", "input script line 2: time '1' is earlier than the event before it (2)"},
        {"infinite X", "1 pointer down inf 960\n", "input script line 1: X 'inf' is not a finite number"},
        {"NaN Y", "1 pointer move 540 nan\n", "input script line 1: Y 'nan' is not a finite number"},
        {"left of the window", "1 pointer down -1 960\n", "input script line 1: pointer position -1 960 is off the 1080 x 1920 screen"},
        {"above the window", "1 pointer move 540 1921\n", "input script line 1: pointer position 540 1921 is off the 1080 x 1920 screen"},
        {"a NUL byte", std::string("1 pointer up\0\n", 14), "input script line 1: unknown pointer action 'up\\x00' (expected down, move or up)"},
        {"binary garbage", "\x7f" "ELF\x02\x01\x01\n", "input script line 1: bad time '\\x7fELF\\x02\\x01\\x01'"},
        {"a time beyond a day", "1e9 key down A\n", "input script line 1: time '1e9' is later than one day of game time (86400 s)"},
        {"a line over 4096 bytes", "0 key down A\n" + std::string(8u << 20, 'a') + "\n",
         "input script line 2: line is longer than 4096 bytes"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string script = folder.Path("script" + std::to_string(n++) + ".txt");
        WriteWholeFile(script, c.text);
        ExpectRefused({"--input", script}, script + ": " + c.problem, c.name);
    }
}

// A script too big to be a script is refused without reading it (a sparse file: no disk used).
TEST_F(BadInputTest, AnOversizedInputScriptIsRefusedUnread) {
    const std::string script = folder.Path("huge.txt");
    WriteWholeFile(script, "");
    std::filesystem::resize_file(script, 65ull * 1024 * 1024);
    WriteWholeFile(prefsPath, SaveText);
    std::vector<std::string> args = {"--headless", "--prefs", prefsPath, "--input", script};
    const ProcessRun run = Run(args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.err.rfind("homestead: cannot read input script " + script + ": ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(ReadWholeFile(prefsPath), SaveText);
}

// A save that cannot be read: the game starts anyway, moves the file aside untouched, says so on
// stderr and in the log, and plays a level on a fresh save that records that level.
TEST_F(BadInputTest, ACorruptSaveIsMovedAsideAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::vector<Case> cases = {
        {"truncated", R"({"version": 1, "ints": {"currentLevel": 3}, "floats": {"Mon)"},
        {"empty", ""},
        {"only spaces", "  \n\t\n"},
        {"broken JSON", R"({"version": 1 "ints": {"currentLevel": 3}})"},
        {"wrong shape", R"({"version": 1, "ints": [3, 157.5]})"},
        {"NaN", R"({"version": 1, "floats": {"Money": NaN}})"},
        {"infinity", R"({"version": 1, "floats": {"Money": Infinity}})"},
        {"overflowing float", R"({"version": 1, "floats": {"Money": -1e999}})"},
        {"hostile nesting", R"({"version": 1, "x": )" + deep + "}"},
    };
    // Text and binary files that are not saves at all are refused instead (ForeignFileTest).
    int n = 0;
    for (const Case& c : cases) {
        const std::string dir = folder.Path("case" + std::to_string(n++));
        const std::string prefs = dir + "/prefs.json";
        const std::string log = dir + "/run.jsonl";
        std::filesystem::create_directory(dir);
        WriteWholeFile(prefs, c.text);

        const ProcessRun run =
            Run({"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", prefs, "--log", log});
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_TRUE(AreWonLevels(run.out, {"GrowIt"})) << c.name << "\n" << run.out;

        std::string aside;
        for (const std::string& name : folder.Names(dir)) {
            if (name.rfind("prefs.json.corrupt-", 0) == 0) {
                EXPECT_TRUE(aside.empty()) << c.name << ": one copy is enough";
                aside = dir + "/" + name;
            }
        }
        ASSERT_FALSE(aside.empty()) << c.name;
        EXPECT_EQ(ReadWholeFile(aside), c.text) << c.name << ": the player's file is kept as it was";
        const std::string warning = "Preferences file " + prefs + " is unreadable (";
        EXPECT_NE(run.err.find("[warning] " + warning), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find("moved it to " + aside), std::string::npos) << c.name << "\n" << run.err;
        const std::string logged = ReadWholeFile(log);
        EXPECT_NE(logged.find(warning), std::string::npos) << c.name;

        // The fresh save holds the level just played: one first-level reward.
        const ProcessRun money = Run({"--prefs", prefs, "prefs", "get", "Money"});
        EXPECT_EQ(money.status, 0) << c.name << "\n" << money.err;
        EXPECT_EQ(money.out, "15\n") << c.name;
    }
}

// One unusable value costs only its key: the game warns naming it, keeps a copy of the file as
// it was byte for byte, plays on with every other key, and rewrites the save without it.
TEST_F(BadInputTest, ASaveWithOneBadValueKeepsItsOtherKeys) {
    struct Case {
        const char* name;
        std::string bad;      // the "ints" or "floats" member with the bad value
        std::string dropped;  // what the warning says of it
    };
    const std::vector<Case> cases = {
        {"int as text", R"("ints": {"Keep": 7, "currentLevel": "3"})", R"(int "currentLevel" is "3", not a 32-bit integer)"},
        {"float as text", R"("ints": {"Keep": 7}, "floats": {"Money": "157.5"})",
         R"(float "Money" is "157.5", not a finite 32-bit float)"},
        {"float beyond 32 bits", R"("ints": {"Keep": 7}, "floats": {"Money": 1e39})",
         R"(float "Money" is 1e+39, not a finite 32-bit float)"},
        {"int beyond 32 bits", R"("ints": {"Keep": 7, "currentLevel": 4294967296})",
         R"(int "currentLevel" is 4294967296, not a 32-bit integer)"},
        {"huge int", R"("ints": {"Keep": 7, "currentLevel": 123456789012345678901234567890})",
         R"(int "currentLevel" is 1.2345678901234568e+29, not a 32-bit integer)"},
        {"escape bytes", "\"ints\": {\"Keep\": 7, \"currentLevel\": \"\\u001b[2J\xc3\xa9\"}",
         R"(int "currentLevel" is "\u001b[2J\xc3\xa9", not a 32-bit integer)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string dir = folder.Path("partial" + std::to_string(n++));
        const std::string prefs = dir + "/prefs.json";
        std::filesystem::create_directory(dir);
        const std::string text = "{\"version\": 1, " + c.bad + "}";
        WriteWholeFile(prefs, text);

        const ProcessRun run = Run({"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", prefs});
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_TRUE(AreWonLevels(run.out, {"GrowIt"})) << c.name << "\n" << run.out;
        std::vector<std::string> asides;
        for (const std::string& name : folder.Names(dir)) {
            if (name.rfind("prefs.json.corrupt-", 0) == 0) {
                asides.push_back(dir + "/" + name);
            }
        }
        ASSERT_EQ(asides.size(), 1u) << c.name;
        EXPECT_EQ(ReadWholeFile(asides[0]), text) << c.name;
        const std::string warning = "[warning] Preferences file " + prefs + ": " + c.dropped +
                                    "; dropped; the other keys are kept and the file as it was is copied to " + asides[0] +
                                    "\n";
        EXPECT_NE(run.err.find(warning), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << c.name;
        const ProcessRun keep = Run({"--prefs", prefs, "prefs", "get", "Keep"});
        EXPECT_EQ(keep.out, "7\n") << c.name << "\n" << keep.err;
        // Rewritten without the bad value: the next start neither warns nor copies again.
        const ProcessRun show = Run({"--prefs", prefs, "prefs", "show"});
        EXPECT_EQ(show.status, 0) << c.name;
        EXPECT_EQ(show.err, "") << c.name;
    }
}

// Values the file format accepts but a long or edited game can hold at the ends of their
// ranges: the level is played and won, nothing overflows (the sanitizer build checks), a level
// counter below 1 pays as level 1, and the balance saturates at 2,000,000,000 coins.
TEST_F(BadInputTest, ExtremeStoredValuesStillPlayTwoLevels) {
    struct Case {
        const char* name;
        std::string save;
        std::string key;       // checked after the run
        std::string expected;  // `prefs get KEY`
        bool errorExpected = false;
    };
    const std::vector<Case> cases = {
        {"level counter at the top", R"({"version":1,"ints":{"currentLevel":2147483647}})", "currentLevel",
         "2147483647\n"},
        {"ad count at the top", R"({"version":1,"ints":{"ShowedAdCount":2147483647}})", "ShowedAdCount", "1\n"},
        {"ad count at the bottom", R"({"version":1,"ints":{"ShowedAdCount":-2147483648}})", "ShowedAdCount",
         "-2147483646\n"},
        {"unknown consent answer", R"({"version":1,"ints":{"AdConsent":7}})", "AdConsent", "7\n"},
        {"reward beyond the maximum balance", R"({"version":1,"floats":{"Money":100,"Bonus":3e38}})", "Money",
         "2000000000\n"},
        {"balance near the float maximum", R"({"version":1,"floats":{"Money":3.4e38}})", "Money", "2000000000\n"},
        {"level counter at the bottom", R"({"version":1,"ints":{"currentLevel":-2147483648}})", "Money", "49\n"},  // paid as levels 1 and 2: 16.5 truncated, plus 33
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string prefs = folder.Path("extreme" + std::to_string(n++) + ".json");
        WriteWholeFile(prefs, c.save);
        const ProcessRun run = Run({"--headless", "--scene", "WoodCut", "--autoplay", "--levels", "2", "--prefs", prefs});
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
        EXPECT_TRUE(AreWonLevels(run.out, {"WoodCut", "SheepShave"})) << c.name << "\n" << run.out;
        EXPECT_EQ(run.err.find("[error]") != std::string::npos, c.errorExpected) << c.name << "\n" << run.err;
        const ProcessRun get = Run({"--prefs", prefs, "prefs", "get", c.key});
        EXPECT_EQ(get.out, c.expected) << c.name;
    }
}
// A disk that refuses every save (here a folder where the save's temp file goes: it binds root
// too, unlike a read-only folder): the game plays on, the old save stays byte for byte, and the
// run says so with status 3 instead of claiming success.
TEST_F(BadInputTest, ADiskRefusingSavesEndsTheRunWithThreeAndKeepsTheOldSave) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"a level played", {"--scene", "GrowIt", "--autoplay", "--levels", "1"}},
        {"levels asked for and not reached", {"--scene", "GrowIt", "--autoplay", "--levels", "3", "--max-seconds", "40"}},
    };
    for (const Case& c : cases) {
        WriteWholeFile(prefsPath, SaveText);
        std::filesystem::create_directory(prefsPath + ".tmp");
        WriteWholeFile(prefsPath + ".tmp/inside", "x");
        std::vector<std::string> args = {"--headless", "--prefs", prefsPath};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessRun run = Run(args);
        EXPECT_EQ(run.status, 3) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out.rfind("level 1: GrowIt won at ", 0), 0u) << c.name << "\n" << run.out;
        const std::string last = "homestead: progress could not be saved to " + prefsPath + "\n";
        ASSERT_GE(run.err.size(), last.size()) << c.name;
        EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last) << c.name << "\n" << run.err;
        EXPECT_EQ(ReadWholeFile(prefsPath), SaveText) << c.name;
        std::filesystem::remove_all(prefsPath + ".tmp");
    }
}

/*
 * Runs the prefs commands in process, through RunPrefsCommand, against save files in scratch
 * folders, and checks the exit status, both output streams, the log and what the store holds
 * afterwards. The statuses tell the outcomes apart: 0 for done, 1 for a key that is not there, a
 * store in use or a failed save, 2 for bad usage or a store that cannot be used. Much of the
 * checking is about what must not happen: a refused command may not alter, move or create files.
 */
#include "app/PrefsCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <set>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
// The save most tests start from. SavedKeys lists the same ten keys as `show` prints them, so a
// change to one needs the same change in the other.
const char* const SaveText = R"({"version": 1,
  "ints": {"currentLevel": 3, "ShowedAdCount": 2, "AdConsent": 1},
  "floats": {"Money": 157.5, "Power": 48.0, "PowerCost": 12.0, "Bonus": 0.1, "BonusCost": 10.0,
             "EnemyPower": 5.0, "TreeHp": 100.0}})";

// What `show` prints for SaveText, key -> "type value".
std::map<std::string, std::string> SavedKeys() {
    return {{"AdConsent", "int 1"},       {"Bonus", "float 0.1"},  {"BonusCost", "float 10"},
            {"EnemyPower", "float 5"},    {"Money", "float 157.5"}, {"Power", "float 48"},
            {"PowerCost", "float 12"},    {"ShowedAdCount", "int 2"}, {"TreeHp", "float 100"},
            {"currentLevel", "int 3"}};
}

using Edits = std::vector<std::pair<std::string, std::optional<std::string>>>;  // nullopt: deleted

// Builds the expected `show` output by applying the edits to the saved keys. The map sorts by byte
// value, so capitals come first and "currentLevel" ends the list; with no edits the result is the
// listing of SaveText itself.
std::string ShowText(const Edits& edits) {
    std::map<std::string, std::string> keys = SavedKeys();
    for (const auto& [key, value] : edits) {
        if (value) {
            keys[key] = *value;
        } else {
            keys.erase(key);
        }
    }
    std::string text;
    for (const auto& [key, value] : keys) {
        text += key + " " + value + "\n";
    }
    return text;
}

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Each call opens the store at `path` anew, so a later call sees only what an earlier one wrote to
// disk.
CommandRun Prefs(const std::vector<std::string>& args, const std::string& path) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunPrefsCommand(args, path, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

const Edits Unchanged = {};
// Names each key of SaveText, so ShowText gives an empty string for it. A key added to the save
// must be added here too.
const Edits AllGone = {{"AdConsent", std::nullopt},  {"Bonus", std::nullopt},         {"BonusCost", std::nullopt},
                       {"EnemyPower", std::nullopt}, {"Money", std::nullopt},         {"Power", std::nullopt},
                       {"PowerCost", std::nullopt},  {"ShowedAdCount", std::nullopt}, {"TreeHp", std::nullopt},
                       {"currentLevel", std::nullopt}};
}  // namespace

TEST(PrefsCommand, Invocations) {
    struct Case {
        // The words after `prefs`: the command first, then its arguments.
        std::vector<std::string> args;
        int status;
        std::optional<std::string> out;  // exact, when given
        std::string errHas;              // substring of err; empty means err must be empty
        Edits after;                     // the store afterwards, as edits of the saved keys
        // Exact texts and order of the warnings logged by the command; the default means that it
        // must log none.
        std::vector<std::string> warnings = {};
    };
    // Setting a key with the other type replaces it: Money goes from float 157.5 to int
    // -2147483648 and is listed once. Integers stop at 2147483647, so 2147483648 is refused.
    // Floats too large, such as 1e39, are refused, while ones too small, such as 1e-50, are stored
    // as 0. reset-money writes int 0 instead of deleting the key, and reset-everything leaves
    // AdConsent and ShowedAdCount, which only reset-all removes.
    const Case cases[] = {
        {{"show"}, 0, ShowText(Unchanged), "", Unchanged},
        {{"get", "Money"}, 0, "157.5\n", "", Unchanged},
        {{"get", "currentLevel"}, 0, "3\n", "", Unchanged},
        {{"get", "Bonus"}, 0, "0.1\n", "", Unchanged},
        {{"get", "Nope"}, 1, "", "no key \"Nope\"", Unchanged},
        {{"set-int", "currentLevel", "7"}, 0, "", "", {{"currentLevel", "int 7"}}},
        {{"set-int", "Money", "-2147483648"}, 0, "", "", {{"Money", "int -2147483648"}}},
        {{"set-float", "currentLevel", "2.5"}, 0, "", "", {{"currentLevel", "float 2.5"}}},
        {{"set-float", "Bonus", "0.15"}, 0, "", "", {{"Bonus", "float 0.15"}}},
        {{"set-float", "Money", "1e10"}, 0, "", "", {{"Money", "float 10000000000"}}},
        {{"set-int", "x", "12x"}, 2, "", "\"12x\" is not a 32-bit integer", Unchanged},
        {{"set-int", "x", ""}, 2, "", "\"\" is not a 32-bit integer", Unchanged},
        {{"set-int", "x", "2147483648"}, 2, "", "not a 32-bit integer", Unchanged},
        {{"set-int", "x", "1.5"}, 2, "", "not a 32-bit integer", Unchanged},
        {{"set-int", "x", " 1"}, 2, "", "not a 32-bit integer", Unchanged},
        {{"set-float", "x", "nan"}, 2, "", "\"nan\" is not a finite 32-bit float", Unchanged},
        {{"set-float", "x", "inf"}, 2, "", "not a finite 32-bit float", Unchanged},
        {{"set-float", "x", "1e39"}, 2, "", "not a finite 32-bit float", Unchanged},
        {{"set-float", "x", "-1e39"}, 2, "", "not a finite 32-bit float", Unchanged},
        {{"set-float", "Money", "1e-50"}, 0, "", "", {{"Money", "float 0"}}},
        {{"set-float", "Money", "-1e-400"}, 0, "", "", {{"Money", "float 0"}}},
        {{"set-float", "x", "0x1p3"}, 2, "", "not a finite 32-bit float", Unchanged},
        {{"set-float", "x", "abc"}, 2, "", "not a finite 32-bit float", Unchanged},
        {{"set-int", "bad\xff", "1"}, 2, "", "not valid UTF-8", Unchanged},
        {{"delete", "Money"}, 0, "", "", {{"Money", std::nullopt}}},
        {{"delete", "Nope"}, 0, "", "", Unchanged},
        {{"reset-all"}, 0, "", "", AllGone},
        {{"reset-player-power"}, 0, "", "", {{"Power", std::nullopt}, {"PowerCost", std::nullopt}}, {"Power reset!"}},
        {{"reset-enemy-power"}, 0, "", "", {{"EnemyPower", std::nullopt}}, {"Power reset!"}},
        {{"delete-tree-hp"}, 0, "", "", {{"TreeHp", std::nullopt}}, {"DeletePrefsTreeHp!"}},
        {{"reset-money"}, 0, "", "", {{"Money", "int 0"}}, {"Reset Money!"}},
        {{"reset-level"}, 0, "", "", {{"currentLevel", std::nullopt}}, {"Reset Level!"}},
        {{"reset-upgrades"}, 0, "", "",
         {{"Bonus", std::nullopt}, {"BonusCost", std::nullopt}, {"PowerCost", std::nullopt}},
         {"Reset : Bonus, BonusCost, PowerCost!"}},
        {{"reset-everything"}, 0, "", "",
         {{"Power", std::nullopt}, {"PowerCost", std::nullopt}, {"EnemyPower", std::nullopt}, {"TreeHp", std::nullopt},
          {"Money", "int 0"}, {"currentLevel", std::nullopt}, {"Bonus", std::nullopt}, {"BonusCost", std::nullopt}},
         {"Power reset!", "Power reset!", "DeletePrefsTreeHp!", "Reset Money!", "Reset Level!",
          "Reset : Bonus, BonusCost, PowerCost!"}},
        {{}, 2, "", "missing command", Unchanged},
        {{"frobnicate"}, 2, "", "unknown command \"frobnicate\"", Unchanged},
        {{"get"}, 2, "", "get: missing KEY", Unchanged},
        {{"get", "a", "b"}, 2, "", "get: too many arguments", Unchanged},
        {{"set-float", "Money"}, 2, "", "set-float: missing KEY V", Unchanged},
        {{"show", "extra"}, 2, "", "show: too many arguments", Unchanged},
        {{"reset-money", "now"}, 2, "", "reset-money: too many arguments", Unchanged},
    };
    for (const Case& c : cases) {
        // Arguments are bracketed so that an empty one or one with a leading space shows in a
        // failure message.
        std::string label = "prefs";
        for (const std::string& a : c.args) {
            label += " [" + a + "]";
        }
        // A new folder and a freshly written save for each case keep one command's edits out of
        // the next.
        PrefsTestFolder folder;
        const std::string path = folder.Path("prefs.json");
        WriteWholeFile(path, SaveText);
        LogCapture log;

        const CommandRun run = Prefs(c.args, path);
        EXPECT_EQ(run.status, c.status) << label << "\nerr: " << run.err;
        if (c.out) {
            EXPECT_EQ(run.out, *c.out) << label;
        }
        if (c.errHas.empty()) {
            EXPECT_EQ(run.err, "") << label;
        } else {
            EXPECT_NE(run.err.find(c.errHas), std::string::npos) << label << "\nerr: " << run.err;
        }
        EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings) << label;
        // No edits expected means the same bytes, not just the same values: the layout of SaveText
        // would be lost if the command saved again. This covers deleting a key that is not there
        // as well as the refused commands.
        if (c.after.empty()) {
            EXPECT_EQ(ReadWholeFile(path), SaveText) << label << ": the file must be untouched";
        }
        // Reads the result back through a second command, which proves that the edits reached the
        // disk and that the file still loads.
        EXPECT_EQ(Prefs({"show"}, path).out, ShowText(c.after)) << label;
    }
}

TEST(PrefsCommand, HelpGoesToStandardOutput) {
    // The path cannot exist, so help has to be answered without a usable store.
    const CommandRun run = Prefs({"--help"}, "/nonexistent/prefs.json");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("reset-everything"), std::string::npos);
}

TEST(PrefsCommand, FloatsRoundTripThroughTheCommandLine) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    // Values at the edges of a 32-bit float: 3.4028235e+38 is the largest, 1e-45 rounds to the
    // smallest above zero, and 16777216 is 2^24, past which not every integer can be held.
    for (const char* text : {"0.1", "57.6", "-0.0001", "3.4028235e+38", "1e-45", "16777216"}) {
        ASSERT_EQ(Prefs({"set-float", "f", text}, path).status, 0) << text;
        const std::string printed = Prefs({"get", "f"}, path).out;
        // Drops the newline that `get` adds, since a number followed by other characters would not
        // be accepted as an argument.
        const std::string again = printed.substr(0, printed.size() - 1);
        ASSERT_EQ(Prefs({"set-float", "g", again}, path).status, 0) << again;
        // Compares printed text with printed text, not with the input: what must hold is that the
        // printed form, set again, prints the same.
        EXPECT_EQ(Prefs({"get", "g"}, path).out, printed) << text;
    }
}

TEST(PrefsCommand, BadUsageCreatesNothing) {
    PrefsTestFolder folder;
    // The parent folder does not exist either. Arguments must therefore be checked before the
    // store is opened, or a mistyped number would leave a new folder behind.
    const std::string path = folder.Path("new/prefs.json");
    EXPECT_EQ(Prefs({"set-int", "currentLevel", "three"}, path).status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("new")));
}

TEST(PrefsCommand, RefusesAStoreInUseAndReportsAFailedSave) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    {
        // Holds the store open as a running game would. The inner block ends its life, so that the
        // command further down gets past opening and fails at saving instead.
        PrefsOpenResult game = PrefsStore::Open(path);
        ASSERT_NE(game.store, nullptr);
        const CommandRun busy = Prefs({"set-int", "currentLevel", "2"}, path);
        EXPECT_EQ(busy.status, 1);
        EXPECT_NE(busy.err.find(path), std::string::npos) << busy.err;
        EXPECT_NE(busy.err.find("in use"), std::string::npos) << busy.err;
    }
    // A folder at the temp file's path cannot be opened for writing, and with a file inside it a
    // plain remove or rename cannot clear it away. This also works as root, whom file permissions
    // would not stop.
    std::filesystem::create_directory(path + ".tmp");
    WriteWholeFile(path + ".tmp/inside", "x");
    LogCapture log;
    const CommandRun failed = Prefs({"set-int", "currentLevel", "2"}, path);
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("could not be saved"), std::string::npos) << failed.err;
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

// What `--prefs` names by mistake (the data folder, a document folder, a device, a FIFO, a link
// to one of them) is refused by every command with status 2 and one line, and left exactly as it
// was: never moved aside, never waited on.
TEST(PrefsCommand, WhatIsNotASaveFileIsRefusedAndLeftAlone) {
    const std::vector<std::vector<std::string>> commands = {
        {"show"}, {"get", "Money"}, {"set-int", "currentLevel", "2"}, {"delete", "Money"}, {"reset-all"},
        {"reset-everything"}};
    PrefsTestFolder folder;
    int n = 0;
    for (const NotASaveFile& c : NotASaveFiles()) {
        for (const auto& command : commands) {
            // A folder of its own for each pair of file kind and command, so that the listing
            // before and after shows any file the command added, moved or removed.
            const std::string caseDir = folder.Path("case" + std::to_string(n++));
            std::filesystem::create_directory(caseDir);
            const std::string path = caseDir + "/prefs.json";
            c.make(path);
            const std::set<std::string> before = folder.Names(caseDir);
            LogCapture log;
            const CommandRun run = Prefs(command, path);
            const std::string context = std::string(c.name) + ", " + command[0];
            EXPECT_EQ(run.status, 2) << context;
            EXPECT_EQ(run.out, "") << context;
            // Compares the whole of stderr, so a second line or a changed wording fails too.
            EXPECT_EQ(run.err, "homestead prefs: preferences store " + path + " is not usable: " + c.problem + "\n")
                << context;
            EXPECT_EQ(folder.Names(caseDir), before) << context;
            EXPECT_TRUE(log.Messages().empty()) << context;
        }
    }
}

// `show` and `get` only look: a save they cannot read is reported as such and stays in place,
// byte for byte. The commands that change the store move it aside, as the game does.
TEST(PrefsCommand, OnlyCommandsThatChangeTheStoreMoveABadSaveAside) {
    struct Case {
        std::vector<std::string> command;
        int status;
        bool movedAside;
    };
    const std::vector<Case> cases = {
        {{"show"}, 2, false},
        {{"get", "Money"}, 2, false},
        {{"set-int", "currentLevel", "2"}, 0, true},
        {{"reset-all"}, 0, true},
    };
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    // Cut off in the middle of the "ints" object, as a write that was broken off would leave it.
    const std::string text = "{\"version\": 1, \"ints\": {\"currentLevel\": 3";
    for (const Case& c : cases) {
        // Clears the files the previous case left, above all its moved-aside copy, which would
        // otherwise be counted again.
        for (const std::string& name : folder.Names()) {
            std::filesystem::remove(folder.Path(name));
        }
        WriteWholeFile(path, text);
        const CommandRun run = Prefs(c.command, path);
        EXPECT_EQ(run.status, c.status) << c.command[0] << "\n" << run.err;
        int asides = 0;
        for (const std::string& name : folder.Names()) {
            // The name goes on after this prefix, so only the start is matched. The copy must
            // still hold the bad text, so that nothing the user had is lost.
            if (name.rfind("prefs.json.corrupt-", 0) == 0) {
                ++asides;
                EXPECT_EQ(ReadWholeFile(folder.Path(name)), text);
            }
        }
        EXPECT_EQ(asides, c.movedAside ? 1 : 0) << c.command[0];
        if (!c.movedAside) {
            EXPECT_EQ(ReadWholeFile(path), text) << c.command[0];
            // One newline means one line of output: the problem is told once.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_NE(run.err.find("is unreadable"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("left as it is"), std::string::npos) << run.err;
        }
    }
}

// A save this user may not read (a permission mistake, another user's file) is not a corrupt
// save: every command refuses it, and it stays where it is, exactly as it was. Permissions do
// not bind root, so as root there is nothing to check.
TEST(PrefsCommand, ASaveThatCannotBeReadIsRefusedAndLeftAlone) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    WriteWholeFile(path, SaveText);
    ::chmod(path.c_str(), 0);
    // Asks the system whether the mode took effect instead of testing for user id 0, so it also
    // holds for other users with such rights.
    if (::access(path.c_str(), R_OK) == 0) {
        ::chmod(path.c_str(), 0600);
        GTEST_SKIP() << "file permissions do not bind this user (root)";
    }
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"show"}, {"get", "Money"}, {"set-int", "currentLevel", "2"}, {"reset-all"}}) {
        const CommandRun run = Prefs(command, path);
        EXPECT_EQ(run.status, 2) << command[0];
        // Finding the text at position 0 makes this a prefix check, which leaves the rest of the
        // message open.
        EXPECT_EQ(run.err.rfind("homestead prefs: preferences store " + path + " is not usable: it cannot be read", 0), 0u)
            << run.err;
        // The folder still holds just this one name, so there is neither a moved-aside copy nor a
        // new save, even after reset-all.
        EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json"}) << command[0];
    }
    ::chmod(path.c_str(), 0600);
    // The contents can be compared only now that the file is readable again.
    EXPECT_EQ(ReadWholeFile(path), SaveText);
}

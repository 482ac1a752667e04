#include "app/HomesteadProcess.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#if __has_include("scenes/BuildOrder.h")
#define HOMESTEAD_TEST_SCENES 1
#endif

namespace {
const char* const SaveText = R"({"version": 1, "ints": {"currentLevel": 3}, "floats": {"Money": 157.5}})";

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Root().empty());
        std::filesystem::create_directory(folder.Path("save"));
        WriteWholeFile(prefsPath, SaveText);
        WriteWholeFile(folder.Path("tap.txt"), "0.5 pointer down 540 960\n0.6 pointer up\n1 key down W\n1.1 key up W\n");
        WriteWholeFile(folder.Path("bad.txt"), "0.5 pointer down 540 960\n# then\n1 jump\n");
    }

    // The save is exactly as it was, and nothing (lock, temp or corrupt copy) was added next to it.
    void ExpectSaveUntouched(const std::string& context) {
        EXPECT_EQ(ReadWholeFile(prefsPath), SaveText) << context;
        EXPECT_EQ(folder.Names(folder.Path("save")), std::set<std::string>{"prefs.json"}) << context;
    }

    ProcessRun Run(const std::vector<std::string>& args) { return RunHomesteadBinary(folder, args); }

    PrefsTestFolder folder;
    const std::string prefsPath = folder.Path("save/prefs.json");
};

void ExpectOneLineNaming(const ProcessRun& run, const std::string& problem, const std::string& context) {
    EXPECT_EQ(run.status, 2) << context << "\n" << run.err;
    EXPECT_EQ(run.out, "") << context;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << context << "\n" << run.err;
    EXPECT_EQ(run.err.rfind("homestead: ", 0), 0u) << context << "\n" << run.err;
    EXPECT_NE(run.err.find(problem), std::string::npos) << context << "\n" << run.err;
}
}  // namespace

TEST_F(CommandLineTest, BadUsageExitsTwoWithOneLineAndLeavesTheSaveAlone) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const std::string bad = folder.Path("bad.txt");
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "extra-word"}, "extra-word"},
        {{"--seed", "abc"}, "--seed: 'abc' is not a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--levels", "0"}, "--levels: '0' is not a whole number of at least 1"},
        {{"--max-seconds=-1"}, "--max-seconds: '-1'"},
        {{"--max-seconds", "inf"}, "--max-seconds: 'inf'"},
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--screenshot", folder.Path("shot.png")}, "--screenshot needs the window"},
        {{"--scene", "Nowhere"}, "unknown scene 'Nowhere'"},
        {{"--scene", "99"}, "no scene with build index 99"},
        {{"--input", folder.Path("none.txt")}, "cannot read input script " + folder.Path("none.txt")},
        {{"--input", bad}, bad + ": input script line 3: unknown verb 'jump'"},
        {{"--input", folder.Path("save")}, "it is a folder"},
        {{"prefs", "show"}, "does not go with the prefs command"},
        {{"--record", folder.Path("rec.txt")}, "--record writes down a window session; it does not go with --headless"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--prefs", prefsPath};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ExpectOneLineNaming(Run(args), c.problem, c.args.front());
        ExpectSaveUntouched(c.args.front());
    }
}

TEST_F(CommandLineTest, AnUnusableStoreOrLogIsRefusedBeforeTheSaveIsOpened) {
    const std::vector<std::string> run = {"--headless", "--max-seconds", "1"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = run;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    ExpectOneLineNaming(Run(with({"--prefs", folder.Path("save")})),
                        "preferences store " + folder.Path("save") + " is not usable: it is a folder", "folder");
    WriteWholeFile(folder.Path("file"), "");
    ExpectOneLineNaming(Run(with({"--prefs", folder.Path("file/prefs.json")})), folder.Path("file") + " is not a folder",
                        "under a file");
    ExpectOneLineNaming(Run(with({"--prefs", prefsPath, "--log", prefsPath})), "--log names the preferences store",
                        "log over the save");
    ExpectOneLineNaming(Run(with({"--prefs", prefsPath, "--log", folder.Path("tap.txt"), "--input", folder.Path("tap.txt")})),
                        "--log names the input script", "log over the script");
#ifdef HOMESTEAD_HAVE_WINDOW
    // Checked before any window opens.
    ExpectOneLineNaming(Run({"--prefs", prefsPath, "--record", prefsPath}), "--record names the preferences store itself",
                        "recording over the save");
    ExpectOneLineNaming(Run({"--prefs", prefsPath, "--record", folder.Path("save")}), "cannot write the recorded input to",
                        "recording into a folder");
#endif
    ExpectSaveUntouched("after the refusals");
    EXPECT_EQ(ReadWholeFile(folder.Path("tap.txt")).substr(0, 4), "0.5 ");
}

#ifndef HOMESTEAD_HAVE_WINDOW
TEST_F(CommandLineTest, AWindowRunWithoutWindowSupportIsAUsageError) {
    ExpectOneLineNaming(Run({"--prefs", prefsPath}), "no window support in this build; run with --headless", "window");
    ExpectSaveUntouched("window");
}
#endif

TEST_F(CommandLineTest, VersionAndHelpExitZero) {
    const ProcessRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("homestead ") + HOMESTEAD_VERSION + "\n");
    const ProcessRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--scene", "--seed", "--prefs", "--log", "--input", "--autoplay", "--levels",
                             "--max-seconds", "--screenshot", "--at", "--dev", "--version", "prefs"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    EXPECT_EQ(help.err, "");
}

TEST_F(CommandLineTest, PrefsCommandsGoToTheStore) {
    const ProcessRun set = Run({"--prefs", prefsPath, "prefs", "set-float", "Money", "-2.5"});
    EXPECT_EQ(set.status, 0) << set.err;
    const ProcessRun get = Run({"--prefs", prefsPath, "prefs", "get", "Money"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "-2.5\n");
    EXPECT_EQ(Run({"--prefs", prefsPath, "prefs", "get", "Nothing"}).status, 1);
    const ProcessRun help = Run({"prefs", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("set-int KEY V"), std::string::npos);
}

#ifdef HOMESTEAD_TEST_SCENES
TEST_F(CommandLineTest, AStoreInUseByAnotherProcessIsAUsageError) {
    PrefsOpenResult held = PrefsStore::Open(prefsPath);
    ASSERT_TRUE(held.store);
    const ProcessRun run = Run({"--headless", "--prefs", prefsPath, "--max-seconds", "1"});
    ExpectOneLineNaming(run, "in use by another Homestead process", "locked");
    EXPECT_EQ(ReadWholeFile(prefsPath), SaveText);
}

TEST_F(CommandLineTest, ALogThatCannotBeWrittenIsAUsageError) {
    const ProcessRun run =
        Run({"--headless", "--prefs", prefsPath, "--max-seconds", "1", "--log", folder.Path("no/such/folder.jsonl")});
    ExpectOneLineNaming(run, "cannot write the log file " + folder.Path("no/such/folder.jsonl"), "log");
    ExpectSaveUntouched("log");
}

// Same seed and same input: the same log, byte for byte, from two fresh copies of one save.
TEST_F(CommandLineTest, SameSeedAndInputGiveTheSameLog) {
    struct Case {
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {{"--scene", "Menu", "--input", folder.Path("tap.txt")}},
        {{"--scene", "0", "--autoplay", "--input", folder.Path("tap.txt")}},
    };
    int run = 0;
    for (const Case& c : cases) {
        std::vector<std::string> logs;
        for (int copy = 0; copy < 2; ++copy) {
            const std::string save = folder.Path("copy" + std::to_string(++run) + ".json");
            const std::string log = folder.Path("log" + std::to_string(run) + ".jsonl");
            WriteWholeFile(save, SaveText);
            std::vector<std::string> args = {"--headless", "--seed", "7", "--max-seconds", "3", "--prefs", save,
                                             "--log", log};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProcessRun result = Run(args);
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_TRUE(std::filesystem::exists(log));
            logs.push_back(ReadWholeFile(log));
        }
        EXPECT_EQ(logs[0], logs[1]) << c.args[1];
    }
}

#if __has_include("bots/GenericBot.h")
TEST_F(CommandLineTest, AutoplayPrintsALineForEachLevel) {
    const ProcessRun run =
        Run({"--headless", "--scene", "WoodCut", "--autoplay", "--levels", "1", "--seed", "1", "--prefs", prefsPath});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::regex_match(run.out, std::regex("level 1: WoodCut (won|lost) at [0-9]+\\.[0-9]{2} s\n"))) << run.out;
}
#endif
#endif

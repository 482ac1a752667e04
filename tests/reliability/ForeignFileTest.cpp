#include "app/HomesteadProcess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Files the game does not own, through the binary: whatever stands where the save, its id or its
// temporary file would go, the game and the store commands either use it as a save of theirs or
// leave it exactly as it is.
namespace {
const char* const SaveText = R"({"version": 1, "ints": {"currentLevel": 30}, "floats": {"Money": 5000}})";

class ForeignFileTest : public ::testing::Test {
protected:
    ProcessRun Run(const std::vector<std::string>& args) { return RunHomesteadBinary(folder, args); }

    // Refused with status 2 and one line naming the file; the file and its folder as they were.
    void ExpectLeftAlone(const std::string& dir, const std::string& file, const std::string& text,
                         const std::vector<std::string>& args, const std::string& problem, const std::string& context,
                         const std::string& named = {}) {
        const std::set<std::string> before = folder.Names(dir);
        const ProcessRun run = Run(args);
        EXPECT_EQ(run.status, 2) << context << "\n" << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << context << "\n" << run.err;
        EXPECT_NE(run.err.find(named.empty() ? file : named), std::string::npos) << context << "\n" << run.err;
        EXPECT_NE(run.err.find(problem), std::string::npos) << context << "\n" << run.err;
        EXPECT_EQ(ReadWholeFile(file), text) << context;
        EXPECT_EQ(folder.Names(dir), before) << context << ": nothing made or moved beside it";
    }

    // The game and every kind of store command, on the file at `prefs`.
    void ExpectEveryoneLeavesItAlone(const std::string& prefs, const std::string& text, const std::string& problem,
                                     const std::string& context) {
        const std::string dir = prefs.substr(0, prefs.rfind('/'));
        const std::vector<std::vector<std::string>> runs = {
            {"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", prefs},
            {"--prefs", prefs, "prefs", "set-int", "currentLevel", "2"},
            {"--prefs", prefs, "prefs", "reset-all"},
            {"--prefs", prefs, "prefs", "reset-money"},
            {"--prefs", prefs, "prefs", "show"},
            {"--prefs", prefs, "prefs", "get", "Money"},
        };
        for (const std::vector<std::string>& args : runs) {
            ExpectLeftAlone(dir, prefs, text, args, problem, context + ", " + args[3]);
        }
    }

    PrefsTestFolder folder;
};
}  // namespace

// Only a damaged save of this game (it starts as a save starts) may be moved aside; a file of
// something else, or one far larger than a save, is not the game's to move.
TEST_F(ForeignFileTest, AFileThatIsNotASaveIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a text", "Money=157.5\ncurrentLevel=3\n"},
        {"binary", std::string("\x00\x01\xfe\xff\x00 save", 10)},
        {"another program's JSON", R"({"name": "notes", "version": "1.0.0", "ints": {}})"},
        {"a JSON list", "[1, 2, 3]"},
        {"hostile nesting", std::string(5000, '[') + std::string(5000, ']')},
        {"a copy of a system file", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n"},
        {"a video far larger than a save", std::string("{\"version\": 1, \"x\": \"") + std::string(3u << 20, 'v') + "\"}"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string dir = folder.Path("case" + std::to_string(n++));
        std::filesystem::create_directory(dir);
        const std::string prefs = dir + "/prefs.json";
        WriteWholeFile(prefs, c.text);
        ExpectEveryoneLeavesItAlone(prefs, c.text, "left as it is", c.name);
        // Through a link, the link's target is the file judged, and left alone.
        const std::string link = dir + "/link.json";
        ASSERT_EQ(::symlink(prefs.c_str(), link.c_str()), 0);
        ExpectLeftAlone(dir, prefs, c.text, {"--prefs", link, "prefs", "reset-all"}, "left as it is",
                        std::string(c.name) + " through a link", link);
    }
}

// A later build's save is the player's progress in a form this build cannot keep: refused with
// both versions named, never moved aside or written.
TEST_F(ForeignFileTest, ASaveOfANewerVersionIsRefusedAndLeftAsItIs) {
    const std::string prefs = folder.Path("prefs.json");
    const std::string text = R"({"floats": {"Money": 5000}, "ints": {"currentLevel": 30}, "version": 2})";
    WriteWholeFile(prefs, text);
    ExpectEveryoneLeavesItAlone(prefs, text, "newer version of the game (save format 2; this build reads format 1)",
                                "newer");
}

// The ad code's id is kept under a name of its own beside the save; a save given that very name
// is still the save, and keeps every coin and level.
TEST_F(ForeignFileTest, ASaveNamedLikeTheDeviceIdKeepsItsProgress) {
    const std::string prefs = folder.Path("device-id");
    WriteWholeFile(prefs, SaveText);
    // Held before its caption (no consent answered), the level writes nothing after the first ad
    // request: whatever that request does to the file stays.
    const ProcessRun run = Run({"--headless", "--scene", "WoodCut", "--max-seconds", "3", "--prefs", prefs});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Run({"--prefs", prefs, "prefs", "get", "Money"}).out, "5000\n");
    EXPECT_EQ(Run({"--prefs", prefs, "prefs", "get", "currentLevel"}).out, "30\n");
    // And a level played on it pays into it.
    const ProcessRun played = Run({"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", prefs});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(Run({"--prefs", prefs, "prefs", "get", "Money"}).out, "5495\n")
        << "5000 and the reward of level 30 with the starting bonus the first run stored";
}

// A leftover temporary file that is a hard link to another file is removed, never written
// through; and where the lock cannot be taken (its name is a folder or a link), no copy plays.
TEST_F(ForeignFileTest, ALeftoverTempFileLinkedElsewhereIsNeverWrittenThrough) {
    struct Case {
        const char* name;
        bool lockBlocked;  // the lock's name taken by something that is not a lock file
        bool symbolic;
    };
    const std::vector<Case> cases = {
        {"a hard link, lock free", false, false},
        {"a symbolic link, lock free", false, true},
        {"a hard link, lock name a folder", true, false},
        {"a hard link, lock name a link", true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = folder.Path("case" + std::to_string(n++));
        std::filesystem::create_directory(dir);
        const std::string prefs = dir + "/prefs.json";
        const std::string victim = folder.Path("victim" + std::to_string(n));
        WriteWholeFile(prefs, SaveText);
        WriteWholeFile(victim, "the user's own file\n");
        const std::string tmp = prefs + ".tmp";
        ASSERT_EQ(c.symbolic ? ::symlink(victim.c_str(), tmp.c_str()) : ::link(victim.c_str(), tmp.c_str()), 0);
        if (c.lockBlocked) {
            if (std::string(c.name).find("folder") != std::string::npos) {
                std::filesystem::create_directory(prefs + ".lock");
            } else {
                ASSERT_EQ(::symlink(victim.c_str(), (prefs + ".lock").c_str()), 0);
            }
        }
        const ProcessRun run = Run({"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", prefs});
        EXPECT_EQ(ReadWholeFile(victim), "the user's own file\n");
        if (c.lockBlocked) {
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_NE(run.err.find("cannot be locked against other processes"), std::string::npos) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_EQ(ReadWholeFile(prefs), SaveText);
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(Run({"--prefs", prefs, "prefs", "get", "Money"}).out, "5450\n");
        }
    }
}

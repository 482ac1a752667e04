/*
 * Starts the game's binary as a child process and checks how it ends: its exit status, what it
 * prints on each stream, and which files it leaves or changes. The fixture gives each test a
 * folder of its own with a known save and two input scripts, and Run passes a command line to the
 * child. Refused starts go through ExpectOneLineNaming and then mostly ExpectSaveUntouched, which
 * depends on the exact bytes and the lone file that SetUp wrote. Tests about a busy store open it
 * in the test process first and hold it while the child runs. Tests about failing output or
 * environment variables call RunHomesteadBinary directly with a ChildWorld.
 */
#include "LevelLine.h"
#include "app/HomesteadProcess.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {
// Compared byte for byte after refused runs, so a rewrite that changes nothing but spacing fails
// too. The Money value also matters: a won GrowIt level takes 157.5 to 202, which a later test
// reads back.
const char* const SaveText = R"({"version": 1, "ints": {"currentLevel": 3}, "floats": {"Money": 157.5}})";

// GoogleTest builds a new fixture for each test, so a save changed by one test is not seen by the
// next.
class CommandLineTest : public ::testing::Test {
protected:
    // The save gets a subfolder to itself, so that listing the folder shows whatever a run put
    // next to it; scripts, logs and other outputs go in the root above. The fatal assertion stops
    // the test before it writes to paths built from an empty root.
    void SetUp() override {
        ASSERT_FALSE(folder.Root().empty());
        std::filesystem::create_directory(folder.Path("save"));
        WriteWholeFile(prefsPath, SaveText);
        // The last event is at 1.1 seconds, so a run limited to 3 seconds of game time has time
        // for the whole script.
        WriteWholeFile(folder.Path("tap.txt"), "0.5 pointer down 540 960\n0.6 pointer up\n1 key down W\n1.1 key up W\n");
        WriteWholeFile(folder.Path("bad.txt"), "0.5 pointer down 540 960\n# then\n1 jump\n");
    }

    // The save is exactly as it was, and nothing (lock, temp or corrupt copy) was added next to it.
    void ExpectSaveUntouched(const std::string& context) {
        EXPECT_EQ(ReadWholeFile(prefsPath), SaveText) << context;
        // Comparing the whole set of names also catches a device-id file, which a game run that
        // really starts writes beside its store.
        EXPECT_EQ(folder.Names(folder.Path("save")), std::set<std::string>{"prefs.json"}) << context;
    }

    ProcessRun Run(const std::vector<std::string>& args) { return RunHomesteadBinary(folder, args); }

    // Must be declared before prefsPath: members are initialised in order of declaration, and
    // prefsPath is built from this folder.
    PrefsTestFolder folder;
    const std::string prefsPath = folder.Path("save/prefs.json");
};

// The form of a refused start: status 2, nothing on standard output, and exactly one line on
// standard error that begins with "homestead: " and contains the given fragment. A message that
// begins with "homestead prefs: " fails the prefix check, so tests of such messages compare the
// text themselves.
void ExpectOneLineNaming(const ProcessRun& run, const std::string& problem, const std::string& context) {
    EXPECT_EQ(run.status, 2) << context << "\n" << run.err;
    EXPECT_EQ(run.out, "") << context;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << context << "\n" << run.err;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(run.err.rfind("homestead: ", 0), 0u) << context << "\n" << run.err;
    EXPECT_NE(run.err.find(problem), std::string::npos) << context << "\n" << run.err;
}
}  // namespace

TEST_F(CommandLineTest, BadUsageExitsTwoWithOneLineAndLeavesTheSaveAlone) {
    // The problem is a fragment of the expected message, not the whole line.
    struct Case {
        std::vector<std::string> args;
        std::string problem;
    };
    const std::string bad = folder.Path("bad.txt");
    // Each entry is added to a headless run on the save, which is why "--screenshot" and
    // "--record" are refused for want of a window and why "prefs show" clashes with what stands
    // before it. The long seed is 2 to the power 64, one more than an unsigned 64-bit number can
    // hold, so it tests overflow where "abc" tests the syntax.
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
        // Checked after each case and not once at the end, so a failure names the arguments that
        // touched the save.
        ExpectSaveUntouched(c.args.front());
    }
}

TEST_F(CommandLineTest, AnUnusableStoreOrLogIsRefusedBeforeTheSaveIsOpened) {
    const std::vector<std::string> run = {"--headless", "--max-seconds", "1"};
    // Works on a copy of the base arguments, so one call's extra words do not reach the next.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = run;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    ExpectOneLineNaming(Run(with({"--prefs", folder.Path("save")})),
                        "preferences store " + folder.Path("save") + " is not usable: it is a folder", "folder");
    // A plain file stands where the store's parent folder would have to be, so the folder cannot
    // be made either.
    WriteWholeFile(folder.Path("file"), "");
    ExpectOneLineNaming(Run(with({"--prefs", folder.Path("file/prefs.json")})), folder.Path("file") + " is not a folder",
                        "under a file");
    // Log and store are the same path here; a log written there would destroy the save.
    ExpectOneLineNaming(Run(with({"--prefs", prefsPath, "--log", prefsPath})), "--log names the preferences store",
                        "log over the save");
    // The folder "nowhere" is never made, and creating a symbolic link does not need its target to
    // exist, so the link dangles.
    std::filesystem::create_symlink(folder.Path("nowhere/prefs.json"), folder.Path("dangling.json"));
    ExpectOneLineNaming(Run(with({"--prefs", folder.Path("dangling.json")})),
                        "preferences store " + folder.Path("dangling.json") + " is not usable: it is a link to a missing file",
                        "dangling link");
    // is_symlink looks at the link itself, whereas exists would follow it and report false. This
    // shows that the refusal did not replace the link with a file.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("dangling.json")));
    ExpectOneLineNaming(Run(with({"--prefs", prefsPath, "--log", folder.Path("tap.txt"), "--input", folder.Path("tap.txt")})),
                        "--log names the input script", "log over the script");
#ifdef HOMESTEAD_HAVE_WINDOW
    // Checked before any window opens.
    ExpectOneLineNaming(Run({"--prefs", prefsPath, "--record", prefsPath}), "--record names the preferences store itself",
                        "recording over the save");
    ExpectOneLineNaming(Run({"--prefs", prefsPath, "--record", folder.Path("save")}),
                        "--record " + folder.Path("save") + " cannot be used: it is a folder", "recording into a folder");
#endif
    // One check covers all the runs above, since none of them may write to the save folder and
    // nothing in between restores it.
    ExpectSaveUntouched("after the refusals");
    // The script was named as the log as well. Had it been emptied, substr would give an empty
    // string here, not "0.5 ".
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
    // The whole output is compared, so an extra line or a missing line end fails.
    EXPECT_EQ(version.out, std::string("homestead ") + HOMESTEAD_VERSION + "\n");
    const ProcessRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--scene", "--seed", "--prefs", "--log", "--input", "--autoplay", "--levels",
                             "--max-seconds", "--screenshot", "--at", "--dev", "--version", "prefs"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    EXPECT_EQ(help.err, "");
}

// Every status the game ends with is listed in --help, and the man page and the README say the
// same: a script reading the status should not need the source.
TEST_F(CommandLineTest, TheHelpTheManPageAndTheReadmeListEveryExitStatus) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII, as a README may contain.
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string help = lower(Run({"--help"}).out);
    // Both documents are read from the source tree whose path was compiled in, so the test needs
    // that tree to be there when it runs.
    const std::string page = lower(ReadWholeFile(std::string(HOMESTEAD_SOURCE_DIR) + "/data/homestead.6"));
    const std::string readme = lower(ReadWholeFile(std::string(HOMESTEAD_SOURCE_DIR) + "/README.md"));
    // If the heading is missing, find gives npos, and substr would throw on it. Taking the smaller
    // of npos and the size gives an empty section instead, and the checks below then fail with the
    // status they miss. The heading is written in lower case because the page has been lowered
    // already.
    const std::string pageStatuses = page.substr(std::min(page.size(), page.find(".sh exit status")));
    struct Status {
        int code;
        const char* words;  // what all three say about it
    };
    // The words must be in lower case, as the three texts are. A status that is added or reworded
    // has to change here and in the help, the man page and the README together.
    for (const Status& s : {Status{0, "done"}, Status{1, "levels"}, Status{2, "bad usage"},
                            Status{3, "could not be saved"}, Status{4, "could not be written in full"}}) {
        const std::string code = std::to_string(s.code);
        // The spaces on both sides keep a code from matching inside a longer number: " 1 " is not
        // found in " 10 ".
        EXPECT_NE(help.find(" " + code + " "), std::string::npos) << code << "\n" << help;
        EXPECT_NE(help.find(s.words), std::string::npos) << code;
        // In the man page each code stands alone on a bold macro line, ".B 3" in the source, which
        // reads ".b 3" once lowered.
        EXPECT_NE(pageStatuses.find(".b " + code + "\n"), std::string::npos) << code;
        EXPECT_NE(pageStatuses.find(s.words), std::string::npos) << code;
        EXPECT_NE(readme.find(" " + code + " "), std::string::npos) << code;
        EXPECT_NE(readme.find(s.words), std::string::npos) << code;
    }
}

TEST_F(CommandLineTest, PrefsCommandsGoToTheStore) {
    // Setting and getting are two separate processes, so the value can reach the second only
    // through the store on disk.
    const ProcessRun set = Run({"--prefs", prefsPath, "prefs", "set-float", "Money", "-2.5"});
    EXPECT_EQ(set.status, 0) << set.err;
    const ProcessRun get = Run({"--prefs", prefsPath, "prefs", "get", "Money"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "-2.5\n");
    // A key that is not there ends with 1, which a script can tell from the 2 of bad usage.
    EXPECT_EQ(Run({"--prefs", prefsPath, "prefs", "get", "Nothing"}).status, 1);
    const ProcessRun help = Run({"prefs", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("set-int KEY V"), std::string::npos);
}

TEST_F(CommandLineTest, AStoreInUseByAnotherProcessIsAUsageError) {
    // The store stays open in this process until the end of the test, which is what makes every
    // child below find it in use.
    PrefsOpenResult held = PrefsStore::Open(prefsPath);
    ASSERT_TRUE(held.store);
    const ProcessRun run = Run({"--headless", "--prefs", prefsPath, "--max-seconds", "1"});
    ExpectOneLineNaming(run, "in use by another Homestead process", "locked");
    // Only the text is compared: ExpectSaveUntouched would also demand that the folder hold
    // nothing but the save, which is not asked while this test has the store open.
    EXPECT_EQ(ReadWholeFile(prefsPath), SaveText);
    // Other names of the same save: a symbolic link, and a hard link in another folder.
    const std::string symlink = folder.Path("linked.json");
    std::filesystem::create_symlink(prefsPath, symlink);
    const std::string hardLink = folder.Path("second.json");
    // A hard link has no target to resolve; it is an equal second name for the same file.
    // Comparing resolved paths would miss it, so the refusal has to rest on the identity of the
    // file.
    std::filesystem::create_hard_link(prefsPath, hardLink);
    for (const std::string& name : {symlink, hardLink}) {
        ExpectOneLineNaming(Run({"--headless", "--prefs", name, "--max-seconds", "1"}),
                            "in use by another Homestead process", name);
        EXPECT_EQ(ReadWholeFile(prefsPath), SaveText) << name;
    }
    // The refused name gets no lock file of its own: the second name's folder is as it was.
    EXPECT_FALSE(std::filesystem::exists(hardLink + ".lock"));
    // A store command ends with 1 when the store is busy, where the game ends with 2. The set-int
    // must not create a lock beside the second name either.
    EXPECT_EQ(Run({"--prefs", hardLink, "prefs", "set-int", "currentLevel", "9"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(hardLink + ".lock"));
}

// A recording asked of a start refused for another reason leaves no file behind: the recording
// is only made once the run begins.
TEST_F(CommandLineTest, ARefusedStartMakesNoRecording) {
#ifdef HOMESTEAD_HAVE_WINDOW
    // The recording path is a usable one, so the unknown scene is what stops this start.
    const std::string record = folder.Path("new-recording.txt");
    ExpectOneLineNaming(Run({"--prefs", prefsPath, "--record", record, "--scene", "Nowhere"}), "unknown scene", "bad scene");
    EXPECT_FALSE(std::filesystem::exists(record));
    ExpectSaveUntouched("bad scene");
#else
    GTEST_SKIP() << "--record needs the window";
#endif
}

// A second copy refused because the save is in use must not empty the first copy's log (nor
// make a new one): the log is opened only once the store is locked.
TEST_F(CommandLineTest, ACopyRefusedForAStoreInUseLeavesTheLogAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {"game", {"--headless", "--max-seconds", "1"}, 2},
        {"prefs show", {"prefs", "show"}, 1},
        {"prefs set-int", {"prefs", "set-int", "currentLevel", "9"}, 1},
        {"prefs reset-money", {"prefs", "reset-money"}, 1},
    };
    PrefsOpenResult held = PrefsStore::Open(prefsPath);
    ASSERT_TRUE(held.store);
    const std::string earlier = folder.Path("earlier.jsonl");
    const std::string fresh = folder.Path("fresh.jsonl");
    for (const Case& c : cases) {
        // Each command runs twice: once with a log that already has text, which must keep it, and
        // once with a log that does not exist, which must not appear.
        for (const std::string& log : {earlier, fresh}) {
            // Both files are put back for every run, so a failure in one does not spill over into
            // the next.
            std::filesystem::remove(fresh);
            WriteWholeFile(earlier, "the first copy's log\n");
            std::vector<std::string> args = {"--prefs", prefsPath, "--log", log};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProcessRun run = Run(args);
            EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
            // ExpectOneLineNaming does not fit here, as it insists on status 2 and the store
            // commands end with 1.
            EXPECT_NE(run.err.find("in use by another Homestead process"), std::string::npos) << c.name << run.err;
            EXPECT_EQ(ReadWholeFile(earlier), "the first copy's log\n") << c.name;
            EXPECT_FALSE(std::filesystem::exists(fresh)) << c.name;
        }
    }
    EXPECT_EQ(ReadWholeFile(prefsPath), SaveText);
}

// A log that fails while the run writes it (a disk that fills up) is said once on stderr, however
// many lines were lost; the run goes on and ends with status 4, since it did not do all it was
// asked. The game and the store commands alike.
TEST_F(CommandLineTest, ALogThatFailsMidRunIsReportedOnceAndEndsWithFour) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string out;
        long long diskBytes;  // room for the save, not for the whole log
    };
    // The limits leave room for the short save but are smaller than the log each run would write:
    // 2048 bytes for the game, 400 for the store command.
    const std::vector<Case> cases = {
        {"game", {"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1"}, "level 1: GrowIt won at ", 2048},
        {"store command with six warnings", {"prefs", "reset-everything"}, "", 400},
    };
    const std::string logPath = folder.Path("run.jsonl");
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--prefs", prefsPath, "--log", logPath};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessRun run = RunHomesteadBinary(folder, args, ChildWorld{c.diskBytes, {}});
        EXPECT_EQ(run.status, 4) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << c.name << "\n" << run.out;
        const std::string line = "homestead: cannot write the log file " + logPath + ": File too large; the run goes on "
                                 "without it\n";
        const size_t first = run.err.find(line);
        EXPECT_NE(first, std::string::npos) << c.name << "\n" << run.err;
        // The search resumes just behind the first report, so a second one anywhere later is
        // found.
        EXPECT_EQ(run.err.find("cannot write the log file", first + line.size()), std::string::npos) << c.name << "\n" << run.err;
        // The log must have grown to exactly the limit. That proves the run filled it and then
        // failed, and did not merely write a short log.
        EXPECT_EQ(ReadWholeFile(logPath).size(), static_cast<size_t>(c.diskBytes)) << c.name;
    }
}

// What a run writes besides its save, cut short: the status is 4, with one line naming what was
// lost, and the save is still written (status 3 is for the save alone).
TEST_F(CommandLineTest, OutputThatCannotBeWrittenInFullEndsWithFour) {
    // /dev/full is a Linux device on which each write fails as if the disk were full, so systems
    // without it skip the test.
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    struct Case {
        const char* name;
        std::vector<std::string> args;
        ChildWorld world;
        std::string line;
    };
    const std::string wav = folder.Path("run.wav");
    // The sound case uses a file size limit of 1 << 20, or 1048576 bytes, which the save stays
    // under and the sound file does not. The other two send standard output to /dev/full.
    const std::vector<Case> cases = {
        {"standard output of the game", {"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1"},
         ChildWorld{0, "/dev/full"}, "homestead: the standard output could not be written in full\n"},
        {"standard output of a store command", {"prefs", "show"}, ChildWorld{0, "/dev/full"},
         "homestead prefs: the standard output could not be written in full\n"},
        {"the sound file", {"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--audio-out", wav},
         ChildWorld{1 << 20, {}}, "homestead: the sound file " + wav + " could not be written in full\n"},
    };
    for (const Case& c : cases) {
        // A won level changes Money, so each case must start from the same text for the 202 below
        // to hold.
        WriteWholeFile(prefsPath, SaveText);
        std::vector<std::string> args = {"--prefs", prefsPath};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessRun run = RunHomesteadBinary(folder, args, c.world);
        EXPECT_EQ(run.status, 4) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.line), std::string::npos) << c.name << "\n" << run.err;
        if (c.args[0] == "--headless") {
            // Read by a separate run without the failing output. The level's reward is 44.5, and
            // 157.5 + 44.5 = 202.
            EXPECT_EQ(Run({"--prefs", prefsPath, "prefs", "get", "Money"}).out, "202\n") << c.name << ": the reward saved";
        }
    }
}

// The device id is kept beside the store the run plays on: a run on a store of its own writes
// nothing into the default data folder, and each store keeps its one id across runs.
TEST_F(CommandLineTest, TheDeviceIdIsKeptBesideTheStore) {
    struct Case {
        const char* name;
        std::string prefs;
    };
    // The folders "new" and "deeper" do not exist yet, so the second case also needs the first run
    // to make them.
    const std::vector<Case> cases = {
        {"the save folder", prefsPath},
        {"a folder made for the store", folder.Path("new/deeper/prefs.json")},
    };
    std::set<std::string> ids;
    for (const Case& c : cases) {
        // Cuts the store's path at its last slash, so ".../save/prefs.json" gives
        // ".../save/device-id".
        const std::string idPath = c.prefs.substr(0, c.prefs.rfind('/')) + "/device-id";
        std::string first;
        // The first run has to create the id and the second has to find and keep it.
        for (int run = 0; run < 2; ++run) {
            const ProcessRun played = Run({"--headless", "--scene", "GrowIt", "--autoplay", "--levels", "1", "--prefs", c.prefs});
            EXPECT_EQ(played.status, 0) << c.name << "\n" << played.err;
            const std::string id = ReadWholeFile(idPath);
            EXPECT_EQ(id.size(), 33u) << c.name << ": 32 hex digits and a line end";
            if (run == 0) {
                first = id;
            } else {
                EXPECT_EQ(id, first) << c.name << ": the id stays";
            }
        }
        ids.insert(first);
    }
    // A set drops duplicates, so two stores sharing an id would leave one entry instead of two.
    EXPECT_EQ(ids.size(), cases.size()) << "each store has its own id";
    EXPECT_FALSE(std::filesystem::exists(folder.Path(".xdg/homestead"))) << "the default data folder is left alone";
}

TEST_F(CommandLineTest, ALogThatCannotBeWrittenIsAUsageError) {
    // The log's parent folders are missing and are not made for it, unlike those of a store.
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
    // The scene is given once by name and once by build index, the second time with autoplay
    // acting alongside the script.
    const std::vector<Case> cases = {
        {{"--scene", "Menu", "--input", folder.Path("tap.txt")}},
        {{"--scene", "0", "--autoplay", "--input", folder.Path("tap.txt")}},
    };
    // Counts on across the cases: the first uses copy1 and copy2, the second copy3 and copy4, so
    // no run meets a save or log left by another.
    int run = 0;
    for (const Case& c : cases) {
        std::vector<std::string> logs;
        for (int copy = 0; copy < 2; ++copy) {
            const std::string save = folder.Path("copy" + std::to_string(++run) + ".json");
            const std::string log = folder.Path("log" + std::to_string(run) + ".jsonl");
            // Each run gets its own copy because a run may write to its save, and a second run on
            // the same file could then start from another state.
            WriteWholeFile(save, SaveText);
            std::vector<std::string> args = {"--headless", "--seed", "7", "--max-seconds", "3", "--prefs", save,
                                             "--log", log};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const ProcessRun result = Run(args);
            EXPECT_EQ(result.status, 0) << result.err;
            // Without this check, two runs that both wrote no log could pass as equal.
            EXPECT_TRUE(std::filesystem::exists(log));
            logs.push_back(ReadWholeFile(log));
        }
        EXPECT_EQ(logs[0], logs[1]) << c.args[1];
    }
}

TEST_F(CommandLineTest, AutoplayPrintsALineForEachLevel) {
    const ProcessRun run =
        Run({"--headless", "--scene", "WoodCut", "--autoplay", "--levels", "1", "--seed", "1", "--prefs", prefsPath});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::optional<std::vector<LevelLine>> lines = ParseLevelLines(run.out);
    // Must be fatal, because the lines below dereference the result. The optional is tested first,
    // so size is not asked of an empty one.
    ASSERT_TRUE(lines && lines->size() == 1) << run.out;
    // The number is 1 although the save has currentLevel 3.
    EXPECT_EQ(lines->front().level, 1) << run.out;
    EXPECT_EQ(lines->front().scene, "WoodCut") << run.out;
}

// A FIFO, a folder or a device named for a file the run reads or writes is refused at once,
// before the store is locked: opening a FIFO would wait for ever with the save locked, a device
// would feed or swallow the run. /dev/null, which means "nothing", is fine.
TEST_F(CommandLineTest, FifosFoldersAndDevicesAreRefusedBeforeTheStoreIsLocked) {
    const std::string fifo = folder.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Kind {
        std::string path;
        std::string problem;
    };
    const std::vector<Kind> kinds = {
        {fifo, "it is a FIFO"}, {folder.Path("save"), "it is a folder"}, {"/dev/zero", "it is a device, not a regular file"}};
    // When environment is true, the path under test goes to the child in HOMESTEAD_SOUNDFONT, and
    // the args function ignores the path it is given.
    struct Use {
        const char* name;
        std::function<std::vector<std::string>(const std::string&)> args;
        bool environment;
    };
    const auto headless = [](std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--scene", "GrowIt", "--max-seconds", "1"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const std::vector<Use> uses = {
        {"--log", [&](const std::string& p) { return headless({"--log", p}); }, false},
        {"--audio-out", [&](const std::string& p) { return headless({"--audio-out", p}); }, false},
        {"--input", [&](const std::string& p) { return headless({"--input", p}); }, false},
        {"HOMESTEAD_SOUNDFONT", [&](const std::string&) { return headless({"--audio-out", folder.Path("a.wav")}); }, true},
        {"--log of a store command", [&](const std::string& p) { return std::vector<std::string>{"--log", p, "prefs", "show"}; },
         false},
#ifdef HOMESTEAD_HAVE_WINDOW
        {"--record", [&](const std::string& p) { return std::vector<std::string>{"--record", p}; }, false},
#endif
    };
    // Every use is tried with every kind of path: 5 uses by 3 kinds make 15 runs, or 18 when
    // "--record" is built in.
    for (const Use& use : uses) {
        for (const Kind& kind : kinds) {
            const std::string context = std::string(use.name) + " " + kind.path;
            std::vector<std::string> args = {"--prefs", prefsPath};
            const std::vector<std::string> more = use.args(kind.path);
            args.insert(args.end(), more.begin(), more.end());
            ChildWorld world;
            if (use.environment) {
                world.env.push_back("HOMESTEAD_SOUNDFONT=" + kind.path);
            }
            const ProcessRun run = RunHomesteadBinary(folder, args, world);
            // Game and store command must give the same form of refusal here, status 2 and the
            // plain "homestead: " prefix, though they differ for a busy store.
            ExpectOneLineNaming(run, kind.path + " cannot be used: " + kind.problem, context);
            ExpectSaveUntouched(context);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("a.wav"))) << "refused before the sound file is made";
    // /dev/null is a device too, so the rule that refuses /dev/zero has to let it through. Naming
    // it for log, sound and script at once must not count as a clash between them, and an empty
    // script is valid.
    const ProcessRun nothing = Run(headless({"--prefs", prefsPath, "--log", "/dev/null", "--audio-out", "/dev/null",
                                             "--input", "/dev/null"}));
    EXPECT_EQ(nothing.status, 0) << nothing.err;
}

// Without a display and without --headless there is nowhere to show the game: said at once,
// before the store is touched, instead of playing unseen until killed.
TEST_F(CommandLineTest, NoDisplayAndNoHeadlessIsRefused) {
#ifdef HOMESTEAD_HAVE_WINDOW
    const ProcessRun run = Run({"--prefs", prefsPath, "--scene", "WoodCut", "--max-seconds", "1"});
    ExpectOneLineNaming(run, "no display: use --headless", "no display");
    // The exact text is compared as well, since the helper above looks only for a fragment.
    EXPECT_EQ(run.err, "homestead: no display: use --headless\n");
    ExpectSaveUntouched("no display");
#else
    GTEST_SKIP() << "a build without the window refuses every window start";
#endif
}

// The shortfall line quotes the time limit: however small, it is written as a number on one line.
TEST_F(CommandLineTest, TheShortfallLineShowsATinyTimeLimitAsANumber) {
    // In plain decimal notation 1e-70 would need 70 places, and with a fixed six it would read as
    // zero. The run ends with 1 because no level can finish in that time.
    const ProcessRun run = Run({"--headless", "--prefs", prefsPath, "--scene", "WoodCut", "--levels", "1", "--max-seconds", "1e-70"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "homestead: 0 of 1 levels ended within 1e-70 s of game time\n");
}

// The store commands echo what they were given, escaped too: a command word or a path with ESC or
// a newline in it cannot drive the terminal or break the line.
TEST_F(CommandLineTest, TheStoreCommandsEscapeWhatTheyEcho) {
    // The word holds a real ESC byte followed by "[2J", the terminal sequence that clears the
    // screen. The expected text below has a doubled backslash, so it wants the four visible
    // characters \x1b instead.
    const ProcessRun bogus = Run({"--prefs", prefsPath, "prefs", "wipe\x1b[2J"});
    EXPECT_EQ(bogus.status, 2);
    // Only the first line is compared, so further lines may follow it.
    EXPECT_EQ(bogus.err.substr(0, bogus.err.find('\n')), "homestead prefs: unknown command \"wipe\\x1b[2J\"");
    // A newline is legal in a POSIX file name. Printed raw it would split the message in two,
    // which the count of one line end below would catch.
    const std::string oddFolder = folder.Path("odd\nname");
    std::filesystem::create_directory(oddFolder);
    const ProcessRun folderStore = Run({"--prefs", oddFolder, "prefs", "show"});
    EXPECT_EQ(folderStore.status, 2);
    EXPECT_EQ(std::count(folderStore.err.begin(), folderStore.err.end(), '\n'), 1) << folderStore.err;
    EXPECT_NE(folderStore.err.find("odd\\x0aname"), std::string::npos) << folderStore.err;
}

/*
 * Exercises the preferences store against real files in a temporary folder: opening, locking,
 * saving, recovery from bad files, links and failing writes. Tests change values through a store,
 * then check the result by reopening the file or parsing it directly, and look at the captured log
 * for what was reported. An open store holds a lock on its file, so a test has to close one store
 * before it can open the next on the same path. Forked children play the part of a second process.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/PrefsTestFolder.h"
#include "TableCase.h"

namespace {
// A failed open is recorded and null is returned, because the fatal ASSERT macros cannot be used
// in a function that returns a value. Callers that must not go on with null add their own
// ASSERT_NE.
std::unique_ptr<PrefsStore> OpenOrFail(const std::string& path) {
    PrefsOpenResult opened = PrefsStore::Open(path);
    EXPECT_NE(opened.store, nullptr) << opened.error;
    return std::move(opened.store);
}

// Parses the file itself and not the store's memory, so it shows what was really written even
// while a store is open.
PrefsContent OnDisk(const std::string& path) {
    const PrefsParseResult parsed = ParsePrefsJson(ReadWholeFile(path));
    EXPECT_TRUE(parsed.content.has_value()) << parsed.error;
    return parsed.content.value_or(PrefsContent{});
}

int ModeOf(const std::string& path) {
    // Zeroed first, so a failed stat gives mode 0, which matches none of the expected modes.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return static_cast<int>(info.st_mode & 0777);
}

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
}  // namespace

// Each test gets a new fixture and with it a new folder. The members are initialised in the order
// written: folder must come before dir, and dir before path, since each is built from the one
// above. The homestead folder is only named here, not created, so tests that place a file in it by
// hand create it first.
class PrefsStoreTest : public ::testing::Test {
protected:
    PrefsTestFolder folder;
    std::string dir = folder.Path("homestead");
    std::string path = dir + "/prefs.json";
    LogCapture log;
};

TEST_F(PrefsStoreTest, NewInstallCreatesAPrivateFolderAndValuesSurviveAReopenExactly) {
    {
        auto store = OpenOrFail(path);
        // The inner block closes this store at its end; without that, the second open below would
        // be refused as in use.
        EXPECT_TRUE(store->Entries().empty());
        EXPECT_EQ(ModeOf(dir), 0700);
        EXPECT_EQ(folder.Names(dir).count("prefs.json"), 0u) << "nothing to save yet";
        store->SetInt("currentLevel", 3);
        store->SetFloat("Money", 157.5f);
        store->SetFloat("Bonus", 0.1f);
        store->SetFloat("Negative zero", -0.0f);
        store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        EXPECT_TRUE(store->IsSaved());
    }
    auto store = OpenOrFail(path);
    EXPECT_EQ(store->GetInt("currentLevel", 1), 3);
    EXPECT_EQ(Bits(store->GetFloat("Money", 0.0f)), Bits(157.5f));
    EXPECT_EQ(Bits(store->GetFloat("Bonus", 0.0f)), Bits(0.1f));
    // The fallback is 1.0, so a key that was lost cannot pass for the stored zero. Comparing bits
    // is what tells -0.0 from 0.0.
    EXPECT_EQ(Bits(store->GetFloat("Negative zero", 1.0f)), Bits(-0.0f));
    EXPECT_EQ(Bits(store->GetFloat("Tiny", 1.0f)), Bits(std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(store->GetInt("absent", 42), 42);
    EXPECT_EQ(ModeOf(path), 0600);
    // The exact set shows that the five saves left no temporary file behind, just the save and its
    // lock.
    EXPECT_EQ(folder.Names(dir), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, AKeyHoldsOneTypeAndTheOtherReadsAsDefault) {
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> write;
        PrefType type;
        int expectedInt;      // GetInt(key, -1)
        float expectedFloat;  // GetFloat(key, -1)
    };
    // The fallback of -1 differs from all stored values, so a read with the wrong type is visible.
    // The last case stores 0 on purpose: a stored zero must come back as 0 and not count as
    // absent.
    const Case cases[] = {
        {"int", [](PrefsStore& s) { s.SetInt("k", 5); }, PrefType::Int, 5, -1.0f},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 2.5f); }, PrefType::Float, -1, 2.5f},
        {"int replaced by float", [](PrefsStore& s) { s.SetInt("k", 5); s.SetFloat("k", 2.5f); }, PrefType::Float, -1, 2.5f},
        {"float replaced by int", [](PrefsStore& s) { s.SetFloat("k", 2.5f); s.SetInt("k", 0); }, PrefType::Int, 0, -1.0f},
    };
    for (const Case& c : cases) {
        {
            auto store = OpenOrFail(path);
            // The cases share one file, so the key left by the previous case has to go first.
            store->DeleteAll();
            c.write(*store);
        }
        // Reopened before checking, so the type is judged by what the file says and not by what
        // the first store remembers.
        auto store = OpenOrFail(path);
        ASSERT_EQ(store->Entries().size(), 1u) << c.name;
        EXPECT_EQ(store->Entries()[0].value.type, c.type) << c.name;
        EXPECT_EQ(store->GetInt("k", -1), c.expectedInt) << c.name;
        EXPECT_EQ(store->GetFloat("k", -1.0f), c.expectedFloat) << c.name;
        EXPECT_TRUE(store->HasKey("k")) << c.name;
    }
}

TEST_F(PrefsStoreTest, DeletesReachTheDisk) {
    {
        auto store = OpenOrFail(path);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetFloat("c", 3.0f);
        store->DeleteKey("b");
        // Deleting a key that does not exist is allowed and must not disturb the others.
        store->DeleteKey("never there");
    }
    {
        auto store = OpenOrFail(path);
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        store->DeleteAll();
    }
    EXPECT_TRUE(OpenOrFail(path)->Entries().empty());
}

TEST_F(PrefsStoreTest, UnreadableFilesAreMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    // Returns a function that owns a copy of the text, as it is called long after the argument is
    // gone.
    const auto file = [](std::string text) { return [text](const std::string& p) { WriteWholeFile(p, text); }; };
    // There are two kinds here. Some files cannot be parsed at all; others, such as the one with
    // 99999999999 or 1e39, are well-formed but lose their single key as out of range. In both
    // kinds the original must be kept aside, since the next save would otherwise overwrite the
    // player's data.
    const Case cases[] = {
        {"truncated", file(R"({"version": 1, "ints": {"currentLevel": 3}, "floats": {"Mon)")},
        {"empty", file("")},
        {"broken JSON", file(R"({"version": 1 "ints": {}})")},
        {"wrong shape", file(R"({"version":1,"ints":[3]})")},
        {"wrong types", file(R"({"version":1,"ints":{"currentLevel":"3"}})")},
        {"NaN", file(R"({"version":1,"floats":{"Money":NaN}})")},
        {"infinity", file(R"({"version":1,"floats":{"Money":1e999}})")},
        {"huge int", file(R"({"version":1,"ints":{"currentLevel":99999999999}})")},
        {"huge float", file(R"({"version":1,"floats":{"Money":1e39}})")},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has a folder of its own, so the search for the moved file cannot find one from
        // an earlier case.
        const std::string caseDir = folder.Path("case" + std::to_string(n++));
        const std::string casePath = caseDir + "/prefs.json";
        std::filesystem::create_directory(caseDir);
        c.make(casePath);
        const bool wasFile = std::filesystem::is_regular_file(casePath);
        const std::string before = wasFile ? ReadWholeFile(casePath) : std::string();
        // Taken before the open, to be compared with the time in the name of the moved file.
        const auto now = static_cast<long long>(std::time(nullptr));

        // A separate capture for each case lets the warnings be counted from zero.
        LogCapture caseLog;
        auto store = OpenOrFail(casePath);
        ASSERT_NE(store, nullptr) << c.name;
        EXPECT_TRUE(store->Entries().empty()) << c.name;

        std::string aside;
        for (const std::string& name : folder.Names(caseDir)) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind("prefs.json.corrupt-", 0) == 0) {
                aside = caseDir + "/" + name;
            }
        }
        ASSERT_FALSE(aside.empty()) << c.name;
        // The name ends in seconds since the epoch: from "prefs.json.corrupt-1700000000" the part
        // after the last dash gives 1700000000. Two seconds of tolerance cover a clock tick
        // between the two readings.
        const long long stamp = std::stoll(aside.substr(aside.rfind('-') + 1));
        EXPECT_LE(std::llabs(stamp - now), 2) << c.name;
        ASSERT_TRUE(wasFile) << c.name;
        EXPECT_EQ(ReadWholeFile(aside), before) << c.name << ": the player's file must be kept as it was";
        // One warning has to name both paths, so that the player can find the old file.
        const auto warnings = caseLog.Messages(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(casePath), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(aside), std::string::npos) << warnings[0];
        EXPECT_TRUE(caseLog.Messages(LogLevel::Error).empty()) << c.name;

        // After the move the original path is free again and the store must save there as usual.
        store->SetInt("currentLevel", 2);
        EXPECT_TRUE(store->IsSaved()) << c.name;
        EXPECT_EQ(OnDisk(casePath).values.at("currentLevel").intValue, 2) << c.name;
    }
}

// Only a regular file is a save. Whatever else stands at the path (named by mistake, or swapped
// in after the command line's check) is refused, never moved aside or waited on, and left
// exactly as it was; the error names the path.
TEST_F(PrefsStoreTest, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    int n = 0;
    // Read access gets no exception: both ways of opening must refuse the same things.
    for (const PrefsAccess access : {PrefsAccess::ReadWrite, PrefsAccess::ReadOnly}) {
        for (const NotASaveFile& c : NotASaveFiles()) {
            const std::string caseDir = folder.Path("case" + std::to_string(n++));
            const std::string casePath = caseDir + "/prefs.json";
            std::filesystem::create_directory(caseDir);
            c.make(casePath);
            const std::set<std::string> before = folder.Names(caseDir);

            LogCapture caseLog;
            const PrefsOpenResult opened = PrefsStore::Open(casePath, access);
            EXPECT_EQ(opened.store, nullptr) << c.name;
            EXPECT_EQ(opened.status, PrefsOpenStatus::Unusable) << c.name;
            EXPECT_NE(opened.error.find(casePath), std::string::npos) << opened.error;
            EXPECT_NE(opened.error.find(c.problem), std::string::npos) << opened.error;
            std::set<std::string> after = folder.Names(caseDir);
            // Opening may create a lock file beside the path, which does not count as touching
            // what stands there.
            after.erase("prefs.json.lock");
            EXPECT_EQ(after, before) << c.name;
            EXPECT_TRUE(caseLog.Messages(LogLevel::Warning).empty()) << c.name;
        }
    }
}

// Looking (`prefs show`, `prefs get`) never changes what it looks at: a bad save is reported
// and stays where it is, a missing one gets no folder.
TEST_F(PrefsStoreTest, OpeningToLookMovesAndMakesNothing) {
    // A missing save is no error for a reader: the store is simply empty, and even the parent
    // folder is not created.
    const PrefsOpenResult missing = PrefsStore::Open(path, PrefsAccess::ReadOnly);
    ASSERT_NE(missing.store, nullptr) << missing.error;
    EXPECT_TRUE(missing.store->Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(dir));

    std::filesystem::create_directory(dir);
    // An empty file, foreign text, a newer save and a damaged one get the same treatment here.
    // Opened for writing, the damaged kinds would be moved aside, but a reader has to leave them
    // in place.
    for (const char* text : {"", "not JSON", R"({"version":2})", R"({"version":1,"ints":[3]})"}) {
        WriteWholeFile(path, text);
        const PrefsOpenResult bad = PrefsStore::Open(path, PrefsAccess::ReadOnly);
        EXPECT_EQ(bad.store, nullptr) << text;
        EXPECT_EQ(bad.status, PrefsOpenStatus::Unusable) << text;
        EXPECT_NE(bad.error.find("left as it is"), std::string::npos) << bad.error;
        EXPECT_EQ(ReadWholeFile(path), text);
        std::set<std::string> names = folder.Names(dir);
        names.erase("prefs.json.lock");
        EXPECT_EQ(names, std::set<std::string>{"prefs.json"}) << text;
    }

    // Some keys unusable: the rest is shown, the dropped ones named, and still nothing changes.
    const std::string partial = R"({"version":1,"ints":{"a":"x","b":2}})";
    WriteWholeFile(path, partial);
    // Started just before this open, so the comparison below sees its warning and nothing from the
    // opens above.
    LogCapture looking;
    const PrefsOpenResult some = PrefsStore::Open(path, PrefsAccess::ReadOnly);
    ASSERT_NE(some.store, nullptr) << some.error;
    EXPECT_EQ(some.store->GetInt("b", 0), 2);
    EXPECT_FALSE(some.store->HasKey("a"));
    // The whole text is compared: the path first, then the dropped key with its value, then the
    // assurance that the rest was kept.
    EXPECT_EQ(looking.Messages(LogLevel::Warning),
              std::vector<std::string>{"Preferences file " + path +
                                       R"(: int "a" is "x", not a 32-bit integer; dropped; the other keys are kept)"});
    EXPECT_EQ(ReadWholeFile(path), partial);
}

TEST_F(PrefsStoreTest, TwoCorruptFilesInOneSecondAreBothKept) {
    std::filesystem::create_directory(dir);
    WriteWholeFile(path, R"({"version": 1, "ints": {"first")");
    // The reset closes the store and frees the lock, so that the second damaged file can be opened
    // right after.
    OpenOrFail(path).reset();
    WriteWholeFile(path, R"({"ints": {"second")");
    OpenOrFail(path).reset();
    // The two opens normally fall in the same second, when the time alone would give both files
    // one name. Collecting the contents and not the names shows a loss directly: if the second had
    // replaced the first, the set would hold one text.
    std::set<std::string> kept;
    for (const std::string& name : folder.Names(dir)) {
        if (name.rfind("prefs.json.corrupt-", 0) == 0) {
            kept.insert(ReadWholeFile(dir + "/" + name));
        }
    }
    EXPECT_EQ(kept, (std::set<std::string>{R"({"version": 1, "ints": {"first")", R"({"ints": {"second")"}));
}

TEST_F(PrefsStoreTest, UnknownSectionsAndControlCharacterKeysAreKeptThroughARewrite) {
    std::filesystem::create_directory(dir);
    WriteWholeFile(path, R"({"version":1,"ints":{"bell\u0007\nkey":1},"floats":{},"cloud":{"slot":[1,2]}})");
    {
        auto store = OpenOrFail(path);
        EXPECT_EQ(store->GetInt("bell\a\nkey", 0), 1);
        // This change makes the store write the whole file again, and the unknown "cloud" section
        // must come through that rewrite.
        store->SetInt("tab\tkey", 2);
    }
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    const PrefsContent saved = OnDisk(path);
    EXPECT_EQ(saved.values.at("bell\a\nkey").intValue, 1);
    EXPECT_EQ(saved.values.at("tab\tkey").intValue, 2);
    EXPECT_EQ(saved.otherSections.at("cloud"), R"({"slot":[1,2]})");
}

TEST_F(PrefsStoreTest, ValuesThatCannotBeSavedAreRefusedAndChangeNothing) {
    auto store = OpenOrFail(path);
    store->SetFloat("Money", 15.0f);
    const std::string before = ReadWholeFile(path);
    // Three refusals follow, each logged as an error: NaN and infinity have no form in JSON, and
    // the byte 0xff never occurs in valid UTF-8. The earlier value 15 stays in memory and on disk.
    store->SetFloat("Money", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("Money", std::numeric_limits<float>::infinity());
    store->SetInt("bad \xff key", 1);
    EXPECT_EQ(store->GetFloat("Money", 0.0f), 15.0f);
    EXPECT_FALSE(store->HasKey("bad \xff key"));
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 3u);
    EXPECT_EQ(ReadWholeFile(path), before);
    // A refused value is not a pending change, so the store still counts as saved.
    EXPECT_TRUE(store->IsSaved());
}

TEST_F(PrefsStoreTest, ALeftoverTempFileFromACutOffSaveIsCleanedUp) {
    {
        auto store = OpenOrFail(path);
        store->SetInt("a", 1);
    }
    // Imitates a process that died while writing: the save itself is whole, and beside it lies
    // half a temporary file. The next open must read the first and remove the second.
    WriteWholeFile(path + ".tmp", R"({"version":1,"ints":{"a":)");
    auto store = OpenOrFail(path);
    EXPECT_EQ(store->GetInt("a", 0), 1);
    EXPECT_EQ(folder.Names(dir), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
}

TEST_F(PrefsStoreTest, InMemoryStoreKeepsValuesAndTouchesNoFile) {
    // A store built without a path behaves the same as one opened with an empty path. Both count
    // as saved, as there is nothing to write.
    PrefsStore store;
    store.SetInt("a", 1);
    store.SetFloat("b", 0.5f);
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_EQ(store.GetFloat("b", 0.0f), 0.5f);
    EXPECT_TRUE(store.Path().empty());
    EXPECT_TRUE(store.IsSaved());
    EXPECT_TRUE(PrefsStore::Open("").store->Path().empty());
    EXPECT_TRUE(folder.Names().empty());
}

// A second store on the same file is refused, in this process or another.
TEST_F(PrefsStoreTest, ASecondUserOfTheStoreGetsAClearError) {
    auto store = OpenOrFail(path);
    // Refused even though the same process holds the lock, so two stores in one program cannot
    // overwrite each other's values.
    const PrefsOpenResult same = PrefsStore::Open(path);
    EXPECT_EQ(same.store, nullptr);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through the pipe and its exit code, and leaves by _exit so that it does
    // not run the rest of the test program or the parent's cleanup. Code 0 means that it was
    // refused and could send the message.
    if (child == 0) {
        ::close(pipeFds[0]);
        const PrefsOpenResult other = PrefsStore::Open(path);
        const ssize_t written = ::write(pipeFds[1], other.error.data(), other.error.size());
        ::_exit(other.store == nullptr && written >= 0 ? 0 : 1);
    }
    ::close(pipeFds[1]);
    // The parent has closed its own writing end by now. Otherwise the read loop would wait
    // forever, as end of file comes only once no writer is left.
    std::string error;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof(buf))) > 0;) {
        error.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child opened a store that was in use";
    // The reason must read the same whether the other user is this process or another one.
    EXPECT_EQ(error, same.error);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("in use by another"), std::string::npos) << error;
}

TEST_F(PrefsStoreTest, TheLockOfAKilledProcessDoesNotBlock) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        PrefsOpenResult opened = PrefsStore::Open(path);
        if (opened.store) {
            opened.store->SetInt("a", 7);
        }
        // Sent after SetInt, so once the parent has this byte, the child holds the lock and has
        // already saved a = 7.
        const char ready = opened.store ? 'y' : 'n';
        (void)!::write(pipeFds[1], &ready, 1);
        // Keeps the child alive with its store open until the kill; returning would close the
        // store in the normal way and prove nothing about a crash.
        for (;;) {
            ::pause();
        }
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // Blocks until the child has its store open, so no guess about timing is needed.
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);
    ASSERT_EQ(ready, 'y');
    EXPECT_EQ(PrefsStore::Open(path).store, nullptr) << "the live child holds the store";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has returned, so the child is gone and the system has given up its locks.
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("a", 0), 7);
}

// The disk refusing writes: the game keeps going on the values in memory, the log gets one
// error per run of failures, and the file on disk stays whole.
struct WriteFailureCase : TableCase {
    std::function<void(const std::string& dir, const std::string& path)> breakIt;
    std::function<void(const std::string& dir, const std::string& path)> fixIt;
    // Whether the last good save can still be read at its path during the failure. It is false
    // where the case itself moves the file away, and the check of the disk is then left out.
    bool fileStaysInPlace;
    // Marks a case that works by folder permissions, which do not hold back root.
    bool permissionBased = false;
};

namespace {
// Tries to create a file instead of reading the mode bits, because root may write in spite of
// them. O_EXCL makes sure that the probe is a new file, and it is removed again so that it does
// not appear in later listings.
bool FolderStillWritable(const std::string& dir) {
    const std::string probe = dir + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
}  // namespace

class PrefsWriteFailureTest : public PrefsStoreTest, public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(PrefsWriteFailureTest, GameGoesOnAndTheFailureIsReportedOnce) {
    const WriteFailureCase& c = GetParam();
    auto store = OpenOrFail(path);
    store->SetInt("a", 1);
    c.breakIt(dir, path);
    // The folder is repaired before the skip as well, so that the fixture can delete it.
    if (c.permissionBased && FolderStillWritable(dir)) {
        c.fixIt(dir, path);
        GTEST_SKIP() << "folder permissions do not bind this user (root)";
    }
    // Listed after the breakage, because some cases add or rename entries themselves.
    const std::set<std::string> namesWhileBroken = folder.Names(dir);

    // Four changes fail to save in a row, yet memory follows them all and the log gets one error,
    // not four.
    store->SetInt("a", 2);
    store->SetFloat("b", 0.5f);
    store->DeleteKey("a");
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a", 0), 3);
    EXPECT_EQ(store->GetFloat("b", 0.0f), 0.5f);
    EXPECT_FALSE(store->IsSaved());
    auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    EXPECT_EQ(folder.Names(dir), namesWhileBroken) << "a failed save must leave no file behind";
    if (c.fileStaysInPlace) {
        // The disk still shows the state before the breakage: a is 1 and b was never written.
        EXPECT_EQ(OnDisk(path).values.at("a").intValue, 1);
        EXPECT_EQ(OnDisk(path).values.count("b"), 0u);
    }

    c.fixIt(dir, path);
    // The next change after the repair starts a save of all values, so a = 3 and b = 0.5, which
    // exist only in memory until now, reach the disk together with c.
    store->SetInt("c", 4);
    EXPECT_TRUE(store->IsSaved());
    const PrefsContent saved = OnDisk(path);
    EXPECT_EQ(saved.values.at("a").intValue, 3) << "the next good save carries the earlier changes";
    EXPECT_EQ(saved.values.at("b").floatValue, 0.5f);
    EXPECT_EQ(saved.values.at("c").intValue, 4);

    // The good save in between ended the first run of failures, so this second run adds one more
    // error, making two in total, although two changes fail.
    c.breakIt(dir, path);
    store->SetInt("c", 5);
    store->SetInt("c", 6);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u) << "a new run of failures is reported again";
    c.fixIt(dir, path);
}

namespace {
// The file inside matters: an empty folder could be cleared away by a plain remove, while one with
// content stays and keeps blocking the path.
void MakeFolderWithAFile(const std::string& p) {
    std::filesystem::create_directory(p);
    WriteWholeFile(p + "/inside", "x");
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsWriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"read-only folder", [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0500); },
                         [](const std::string& d, const std::string&) { ::chmod(d.c_str(), 0700); }, true, true},
        WriteFailureCase{"folder in place of the file",
                         [](const std::string&, const std::string& p) {
                             std::filesystem::rename(p, p + ".moved");
                             MakeFolderWithAFile(p);
                         },
                         [](const std::string&, const std::string& p) {
                             // The folder has to go first, since a file cannot be renamed onto a
                             // folder.
                             std::filesystem::remove_all(p);
                             std::filesystem::rename(p + ".moved", p);
                         },
                         false},
        WriteFailureCase{"folder in place of the temp file",
                         [](const std::string&, const std::string& p) { MakeFolderWithAFile(p + ".tmp"); },
                         [](const std::string&, const std::string& p) { std::filesystem::remove_all(p + ".tmp"); }, true}),
    CaseNames());

// A save reached through a symbolic link is written through to the target, in the target's own
// folder: the link stays a link, and the link and the target's name share one lock.
TEST_F(PrefsStoreTest, ALinkedSaveIsWrittenThroughAndSharesTheTargetsLock) {
    struct Case {
        const char* name;
        std::string target;      // the real save
        std::string linkTarget;  // what the link says
    };
    // A target without a leading slash lies in the homestead folder. The relative link is resolved
    // from the folder of the link, so "../other/real.json" leads from homestead to its neighbour
    // "other". In the last case the path points to hop.json, which in turn points to the real
    // save.
    const std::vector<Case> cases = {
        {"link in the same folder", "real.json", "real.json"},
        {"absolute link to another folder", folder.Path("other/real.json"), folder.Path("other/real.json")},
        {"relative link to another folder", folder.Path("other/real.json"), "../other/real.json"},
        {"link to a link", folder.Path("other/real.json"), "hop.json"},
    };
    std::filesystem::create_directory(dir);
    std::filesystem::create_directory(folder.Path("other"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share both folders, so links, saves and locks of the previous case are removed
        // first.
        for (const std::string& f : {dir, folder.Path("other")}) {
            for (const std::string& name : folder.Names(f)) {
                std::filesystem::remove(f + "/" + name);
            }
        }
        const std::string target = c.target[0] == '/' ? c.target : dir + "/" + c.target;
        WriteWholeFile(target, R"({"version":1,"ints":{"currentLevel":3}})");
        if (std::string(c.linkTarget) == "hop.json") {
            std::filesystem::create_symlink(target, dir + "/hop.json");
        }
        std::filesystem::create_symlink(c.linkTarget, path);

        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("currentLevel", 0), 3);
        // Asking by the real name and by the link must both meet the lock that was taken through
        // the link.
        EXPECT_EQ(PrefsStore::Open(target).status, PrefsOpenStatus::InUse);
        EXPECT_EQ(PrefsStore::Open(path).status, PrefsOpenStatus::InUse);
        store->SetInt("currentLevel", 4);
        // A second write shows that the first one left the link and its target in working order;
        // had it replaced the link with a file, the target would be stuck at 4.
        store->SetInt("currentLevel", 5);
        EXPECT_TRUE(store->IsSaved());
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the link stays a link";
        EXPECT_EQ(OnDisk(target).values.at("currentLevel").intValue, 5);
        EXPECT_EQ(OnDisk(path).values.at("currentLevel").intValue, 5);
        EXPECT_TRUE(std::filesystem::exists(target + ".lock"));
        EXPECT_FALSE(std::filesystem::exists(path + ".lock")) << "one lock, beside the target";
        // Asked again after the writes, because a save can put a new file in place of the locked
        // one.
        EXPECT_EQ(PrefsStore::Open(target).status, PrefsOpenStatus::InUse);
        // Frees the lock, so that the target can be opened by its own name to read the final
        // value.
        store.reset();
        EXPECT_EQ(OpenOrFail(target)->GetInt("currentLevel", 0), 5);
    }
}

// Two names of one file (a hard link) are one save: the lock is on the file itself, and it
// follows the save to every new file a write makes.
TEST_F(PrefsStoreTest, EveryNameOfOneFileSharesItsLock) {
    std::filesystem::create_directory(dir);
    WriteWholeFile(path, R"({"version":1,"ints":{"currentLevel":3}})");
    const std::string second = dir + "/second.json";
    std::filesystem::create_hard_link(path, second);
    // A name in another folder has no lock file beside it that would show the conflict, so this
    // case depends on the lock held on the file itself.
    const std::string elsewhere = folder.Path("elsewhere.json");
    std::filesystem::create_hard_link(path, elsewhere);
    {
        auto game = OpenOrFail(path);
        struct Case {
            const char* name;
            std::string path;
        };
        for (const Case& c : {Case{"second name, same folder", second}, Case{"second name, other folder", elsewhere}}) {
            const PrefsOpenResult other = PrefsStore::Open(c.path);
            EXPECT_EQ(other.status, PrefsOpenStatus::InUse) << c.name;
            EXPECT_NE(other.error.find("under another name of the same file"), std::string::npos) << other.error;
            // A reader is refused as well while the store is in use.
            EXPECT_EQ(PrefsStore::Open(c.path, PrefsAccess::ReadOnly).status, PrefsOpenStatus::InUse) << c.name;
        }
        // A write gives the save a new file; the lock goes with it.
        game->SetInt("currentLevel", 4);
        // This name is made after the write, so it belongs to the new file; the two older names
        // were linked to the file as it was before. Being refused here shows that the new file is
        // locked too.
        const std::string third = dir + "/third.json";
        std::filesystem::create_hard_link(path, third);
        EXPECT_EQ(PrefsStore::Open(third).status, PrefsOpenStatus::InUse);
    }
    // The game's store is closed by now, so the third name opens and shows the value 4 written
    // through the first.
    EXPECT_EQ(OpenOrFail(dir + "/third.json")->GetInt("currentLevel", 0), 4);
}

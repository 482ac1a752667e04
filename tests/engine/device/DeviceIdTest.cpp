/*
 * Checks how the device id is made, stored and found again, using real files in temporary folders.
 * A first call creates a private file and later calls return what it holds. Where the file's name
 * is taken by something else, or the folder cannot be used, the id must still be well formed, one
 * warning is logged and what was there stays untouched. The last test replaces the id outright.
 */
#include "engine/device/DeviceId.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
// Exactly 32 lowercase hex digits; a trailing newline or a capital letter fails.
bool LooksLikeAnId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}  // namespace

TEST(DeviceId, MadeOnceKeptPrivateAndStable) {
    PrefsTestFolder folder;
    const std::string dir = folder.Path("homestead");
    const std::string id = LoadOrCreateDeviceId(dir);
    EXPECT_TRUE(LooksLikeAnId(id)) << id;
    EXPECT_EQ(LoadOrCreateDeviceId(dir), id);
    struct stat info {};
    ASSERT_EQ(::stat((dir + "/device-id").c_str(), &info), 0);
    // Masks off the file type and compares the permissions alone: the owner may read and write,
    // nobody else anything.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The id file must be the only entry, so a temporary file left over from writing it would fail
    // here.
    EXPECT_EQ(folder.Names(dir), (std::set<std::string>{"device-id"}));

    PrefsTestFolder other;
    EXPECT_NE(LoadOrCreateDeviceId(other.Root()), id) << "two installs, two ids";
}

// Whatever else stands at the id's name is the player's: never written, moved or waited on.
// The id then comes from the machine, as for a folder that cannot hold it.
TEST(DeviceId, AFileOfItsNameThatHoldsNoIdIsLeftAsItIs) {
    const std::string save = R"({"version": 1, "ints": {"currentLevel": 30}, "floats": {"Money": 5000}})";
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string content;  // what the file must still hold; empty: not a regular file
    };
    // Some of these come close to passing: two begin with 32 valid hex digits, so checking only
    // the start of the file would wrongly accept them. The ASSERTs inside the lambdas leave only
    // the lambda, not the test; the lstat after make catches an entry that was never created.
    const std::vector<Case> cases = {
        {"a damaged id", [](const std::string& p) { WriteWholeFile(p, "not an id\n"); }, "not an id\n"},
        {"the save itself", [&](const std::string& p) { WriteWholeFile(p, save); }, save},
        {"an id with more after it", [](const std::string& p) { WriteWholeFile(p, std::string(32, 'a') + "\nmore\n"); },
         std::string(32, 'a') + "\nmore\n"},
        {"a large file", [](const std::string& p) { WriteWholeFile(p, std::string(1 << 20, 'a')); }, std::string(1 << 20, 'a')},
        {"an empty file", [](const std::string& p) { WriteWholeFile(p, ""); }, ""},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, ""},
        {"a folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, ""},
        {"a link to nothing", [](const std::string& p) { ASSERT_EQ(::symlink("nowhere", p.c_str()), 0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsTestFolder folder;
        const std::string path = folder.Path("device-id");
        c.make(path);
        struct stat before {};
        // lstat looks at the entry itself. With stat, the link to nothing would fail as missing,
        // and a replaced link could go unnoticed.
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        LogCapture log;
        const std::string id = LoadOrCreateDeviceId(folder.Root());  // a FIFO would hang here
        EXPECT_TRUE(LooksLikeAnId(id)) << id;
        ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.Messages(LogLevel::Warning)[0].find("left as it is"), std::string::npos);
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        // The same inode means the entry was not deleted and made anew, even with identical
        // content; the mode covers both its type and its permissions.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // The file type decides whether content is compared, so the empty file is checked against
        // an empty string, while the FIFO, whose opening could block, is not read.
        if (S_ISREG(after.st_mode)) {
            EXPECT_EQ(ReadWholeFile(path), c.content);
        }
        EXPECT_EQ(folder.Names(), std::set<std::string>{"device-id"}) << "nothing made beside it";
        // Repeatability is only demanded where the system has a machine id to derive it from.
        if (std::filesystem::exists("/etc/machine-id")) {
            EXPECT_EQ(LoadOrCreateDeviceId(folder.Root()), id) << "still the same id";
        }
    }
}

// An install from before keeps its id: ads and players know the device by it.
TEST(DeviceId, AnIdAlreadyKeptIsUsedAsItIs) {
    PrefsTestFolder folder;
    const std::string kept = "0123456789abcdef0123456789abcdef";
    WriteWholeFile(folder.Path("device-id"), kept + "\n");
    // The newline belongs to the file and not to the id: 33 bytes stored, 32 characters returned.
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Root()), kept);
    EXPECT_EQ(ReadWholeFile(folder.Path("device-id")), kept + "\n");
}

TEST(DeviceId, AnUnusableFolderStillGivesAStableId) {
    PrefsTestFolder folder;
    LogCapture log;
    WriteWholeFile(folder.Path("plain-file"), "x");
    // A regular file stands where a parent folder is needed, so the path cannot be created
    // whatever rights the test runs with.
    const std::string fallback = LoadOrCreateDeviceId(folder.Path("plain-file/homestead"));
    EXPECT_TRUE(LooksLikeAnId(fallback)) << fallback;
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    if (std::filesystem::exists("/etc/machine-id")) {
        EXPECT_EQ(LoadOrCreateDeviceId(folder.Path("plain-file/homestead")), fallback);
    }
}

TEST(DeviceId, TestsCanOverrideIt) {
    SetDeviceIdForTests("TESTDEVICE");
    // The override comes back word for word, although it is neither 32 characters long nor hex.
    EXPECT_EQ(DeviceUniqueIdentifier(), "TESTDEVICE");
    SetDeviceIdForTests("");
}

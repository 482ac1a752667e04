#include "engine/device/DeviceId.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefsTestFolder.h"

namespace {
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
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.Names(dir), (std::set<std::string>{"device-id"}));

    PrefsTestFolder other;
    EXPECT_NE(LoadOrCreateDeviceId(other.Root()), id) << "two installs, two ids";
}

TEST(DeviceId, DamagedFileIsReplacedAndUnusableFolderStillGivesAStableId) {
    PrefsTestFolder folder;
    WriteWholeFile(folder.Path("device-id"), "not an id\n");
    const std::string replaced = LoadOrCreateDeviceId(folder.Root());
    EXPECT_TRUE(LooksLikeAnId(replaced)) << replaced;
    EXPECT_EQ(LoadOrCreateDeviceId(folder.Root()), replaced);

    LogCapture log;
    WriteWholeFile(folder.Path("plain-file"), "x");
    const std::string fallback = LoadOrCreateDeviceId(folder.Path("plain-file/homestead"));
    EXPECT_TRUE(LooksLikeAnId(fallback)) << fallback;
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    if (std::filesystem::exists("/etc/machine-id")) {
        EXPECT_EQ(LoadOrCreateDeviceId(folder.Path("plain-file/homestead")), fallback);
    }
}

TEST(DeviceId, TestsCanOverrideIt) {
    SetDeviceIdForTests("TESTDEVICE");
    EXPECT_EQ(DeviceUniqueIdentifier(), "TESTDEVICE");
    SetDeviceIdForTests("");
}

/*
 * Checks typed reads with their defaults, and how scoped stores replace the current one. The
 * static calls act on whichever store is current, so each test first puts its own in place with a
 * scope object, and leaving the scope brings back the store before it.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/PrefsTestFolder.h"

TEST(PlayerPrefs, DefaultsApplyToAbsentKeysAndOtherTypes) {
    ScopedPlayerPrefs prefs;
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Money"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Power", 40.0f), 40.0f);
    // The developer money reset stores an int; float readers then get their default.
    PlayerPrefs::SetInt("Money", 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("Money"));
    // The key exists, but a value of the other type counts as absent and is not converted.
    EXPECT_EQ(PlayerPrefs::GetFloat("Money", 12.0f), 12.0f);
    PlayerPrefs::SetFloat("Money", 157.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Money", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Money"), 157.5f);
    PlayerPrefs::DeleteKey("Money");
    EXPECT_FALSE(PlayerPrefs::HasKey("Money"));
}

TEST(PlayerPrefs, ScopedStoresNestAndRestoreWhatWasThere) {
    PrefsTestFolder folder;
    const std::string path = folder.Path("prefs.json");
    PrefsOpenResult opened = PrefsStore::Open(path);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    // Kept to compare addresses once both scopes have ended.
    PrefsStore& outerStore = PlayerPrefs::Current();
    {
        ScopedPlayerPrefs onFile(*opened.store);
        PlayerPrefs::SetInt("currentLevel", 4);
        PlayerPrefs::Save();
        {
            ScopedPlayerPrefs clean;
            EXPECT_FALSE(PlayerPrefs::HasKey("currentLevel"));
            PlayerPrefs::SetInt("scratch", 1);
            // Clears the inner store only; the level set outside survives.
            PlayerPrefs::DeleteAll();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 4);
    }
    EXPECT_EQ(&PlayerPrefs::Current(), &outerStore);
    EXPECT_NE(ReadWholeFile(path).find("\"currentLevel\": 4"), std::string::npos) << "written when set";
}

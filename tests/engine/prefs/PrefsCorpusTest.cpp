#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PrefsJson.h"
#include "engine/prefs/PrefsTestFolder.h"

// Replays the fuzzer's seed corpus (and anything it has found since) through the reader.
// Files named valid-* must load, invalid-* must be refused; every file must survive.
TEST(PrefsCorpus, EveryFileIsReadSafely) {
    const std::filesystem::path corpus = std::filesystem::path(HOMESTEAD_SOURCE_DIR) / "fuzz/corpus/prefs";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const std::string name = entry.path().filename().string();
        const PrefsParseResult parsed = ParsePrefsJson(ReadWholeFile(entry.path().string()));
        if (name.rfind("valid-", 0) == 0) {
            ASSERT_TRUE(parsed.content.has_value()) << name << ": " << parsed.error;
        } else if (name.rfind("invalid-", 0) == 0) {
            EXPECT_FALSE(parsed.content.has_value()) << name;
        } else if (name.rfind("partial-", 0) == 0) {
            // Some keys unusable: the rest is read, the others are named.
            ASSERT_TRUE(parsed.content.has_value()) << name << ": " << parsed.error;
            EXPECT_FALSE(parsed.dropped.empty()) << name;
        }
        if (parsed.content) {
            const PrefsParseResult again = ParsePrefsJson(PrefsJsonText(*parsed.content));
            ASSERT_TRUE(again.content.has_value()) << name << ": " << again.error;
            EXPECT_EQ(*again.content, *parsed.content) << name;
            EXPECT_TRUE(again.dropped.empty()) << name;
        }
    }
    EXPECT_GT(files, 0);
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// tools/build-fuzz.sh starts each libFuzzer target from the folder its source names on its
// "// Seed corpus: " line. A target naming a folder that is not there would fuzz from an empty
// corpus without a word: every target must name one that exists and holds seeds.
TEST(FuzzCorpus, EveryTargetNamesASeedFolderThatHoldsFiles) {
    const std::filesystem::path source(HOMESTEAD_SOURCE_DIR);
    int targets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source / "fuzz")) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        ++targets;
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path());
        std::string line;
        std::string seeds;
        const std::string mark = "// Seed corpus: ";
        while (std::getline(in, line)) {
            if (line.rfind(mark, 0) == 0) {
                seeds = line.substr(mark.size());
                break;
            }
        }
        ASSERT_FALSE(seeds.empty()) << name << " has no \"" << mark << "\" line";
        const std::filesystem::path folder = source / seeds;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << name << ": " << folder;
        EXPECT_FALSE(std::filesystem::is_empty(folder)) << name << ": " << folder;
    }
    EXPECT_EQ(targets, 2);
}
